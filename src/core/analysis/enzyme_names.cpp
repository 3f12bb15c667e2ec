/*
 * Groups the entries of an EnzymeList by exact name in one pass. For each name it keeps the entry
 * indices, for each entry its name index, and it keeps a hash map from name to index. The queries
 * translate between the two views: per-entry cut counts are summed per name, and chosen names are
 * expanded back into entries. The indices hold only while the list keeps the order it had at
 * construction.
 */
#include "core/analysis/enzyme_names.h"

#include "core/analysis/enzyme_list.h"

#include <algorithm>

namespace orbicle {

// A new name gets the next index, names_.size(). For names A, B, A this gives names_ A with
// entries 0 and 2 and B with entry 1, and nameOfEntry_ 0, 1, 0.
EnzymeNames::EnzymeNames(const EnzymeList& enzymes) {
    nameOfEntry_.reserve(enzymes.count());
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const std::string& name = enzymes.at(i).name;
        auto [it, isNew] = indexOf_.try_emplace(name, names_.size());
        if (isNew)
            names_.push_back({name, {}});
        names_[it->second].entries.push_back(static_cast<std::int32_t>(i));
        nameOfEntry_.push_back(it->second);
    }
}

std::optional<std::size_t> EnzymeNames::find(const std::string& name) const {
    const auto it = indexOf_.find(name);
    if (it == indexOf_.end())
        return std::nullopt;
    return it->second;
}

// n is not range-checked and must be below count(). The sum runs in 64 bits and is clamped to
// INT32_MAX, so many large counts cannot wrap.
std::int32_t EnzymeNames::cuts(std::size_t n, const std::vector<std::int32_t>& cutCounts) const {
    std::int64_t sum = 0;
    for (std::int32_t entry : names_[n].entries)
        if (std::size_t(entry) < cutCounts.size())
            sum += cutCounts[std::size_t(entry)];
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

std::vector<std::int32_t>
EnzymeNames::cutsPerName(const std::vector<std::int32_t>& cutCounts) const {
    std::vector<std::int32_t> counts;
    counts.reserve(names_.size());
    for (std::size_t n = 0; n < names_.size(); ++n)
        counts.push_back(cuts(n, cutCounts));
    return counts;
}

std::vector<std::int32_t> EnzymeNames::entriesOf(const std::vector<std::int32_t>& names) const {
    std::vector<std::int32_t> entries;
    for (std::int32_t n : names)
        if (n >= 0 && std::size_t(n) < names_.size())
            entries.insert(entries.end(), names_[std::size_t(n)].entries.begin(),
                           names_[std::size_t(n)].entries.end());
    // Entry indices are list positions, so sorting ascending gives list order; unique drops
    // entries reached twice through a name given twice.
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

// Patterns come from the list passed in, which must be the one the names were built from, since
// entries are used as its indices.
std::string EnzymeNames::patterns(const EnzymeList& enzymes, std::size_t n) const {
    std::string text;
    for (std::int32_t entry : names_[n].entries) {
        if (!text.empty())
            text += ", ";
        text += enzymes.at(std::size_t(entry)).patternWithMarker();
    }
    return text;
}

bool EnzymeNames::userDefined(const EnzymeList& enzymes, std::size_t n) const {
    return std::any_of(names_[n].entries.begin(), names_[n].entries.end(),
                       [&](std::int32_t e) { return enzymes.at(std::size_t(e)).userDefined; });
}

} // namespace orbicle
