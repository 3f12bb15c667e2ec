/*
 * Turns the selection dialog's fixed filter choice or typed range into cut bounds, and lists the
 * positions in the cut-count vector whose counts fall within them. It also puts the chosen rows
 * into match-list order for handing on.
 */
#include "core/analysis/enzyme_selection.h"

#include "core/analysis/enzyme_entry_rules.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/match_list.h"
#include "core/model/string_format.h"

#include <algorithm>
#include <charconv>

namespace orbicle {

namespace {

/// A typed integer as a dialog field yields it: 0 when the text is not a whole number.
std::int32_t fieldInteger(const std::string& field) {
    // from_chars must consume the whole stripped text: "12" and " 12 " give 12, while "12a", an
    // empty field or a number beyond int32 give 0.
    const std::string text = stripBlanks(field);
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return 0;
    return value;
}

} // namespace

CutBounds cutBoundsFor(CutFilter filter) {
    switch (filter) {
    case CutFilter::SingleCutters:
        return {1, 1};
    case CutFilter::AllCutters:
        return {1, 0};
    case CutFilter::AllEnzymes:
        return {0, 0};
    }
    // Reached only for a value outside the three enumerators; it falls back to the all-cutters
    // bounds.
    return {1, 0};
}

std::optional<CutBounds> cutBoundsFromFields(const std::string& fromField,
                                             const std::string& toField) {
    const std::int32_t from = fieldInteger(fromField);
    const std::int32_t to = fieldInteger(toField);
    if (from <= 0)
        return std::nullopt;
    // For example, fields "3" and "1" give 3 to 3, "2" and "5" give 2 to 5, and "0" or "x" in the
    // first field gives nothing.
    return CutBounds{from, std::max(from, to)};
}

std::vector<std::int32_t> enzymesWithCuts(const std::vector<std::int32_t>& cutCounts,
                                          CutBounds bounds) {
    std::vector<std::int32_t> listed;
    for (std::size_t i = 0; i < cutCounts.size(); ++i) {
        const std::int32_t cuts = cutCounts[i];
        // With bounds 1 to 0, every count of at least 1 passes; with 0 to 0, every enzyme does.
        if (cuts < bounds.min || (bounds.max != 0 && cuts > bounds.max))
            continue;
        listed.push_back(static_cast<std::int32_t>(i));
    }
    return listed;
}

std::string enzymesFoundText(std::size_t rows) {
    // formatString takes a printf-style int, so rows is narrowed to int here.
    return formatString("%d enzymes found", int(rows));
}

std::vector<std::int32_t> orderChosenEnzymes(const EnzymeList& enzymes,
                                             const std::vector<std::int32_t>& selected) {
    MatchList ordered;
    std::vector<MatchList::Entry> records;
    // Each valid index becomes a match record at position 0 that carries its site length. The
    // ordering by length and the dropping of repeats happen inside MatchList, and forEach reads
    // the indices back in that order.
    for (std::int32_t index : selected)
        if (index >= 0 && std::size_t(index) < enzymes.count())
            records.push_back({EnzymeMatch{index, 0, 0},
                               std::int32_t(enzymes.at(std::size_t(index)).siteLength)});
    ordered.insertAll(std::move(records));
    std::vector<std::int32_t> chosen;
    ordered.forEach([&](const EnzymeMatch& m) { chosen.push_back(m.enzymeIndex); });
    return chosen;
}

} // namespace orbicle
