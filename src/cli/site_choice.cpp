/*
 * Turns the --enzymes, --cuts and --enzyme-set values into a SiteChoice, then resolves that choice
 * against an enzyme list into entry indices for labelling. parseSiteChoice checks only the option
 * syntax. chooseEnzymes either filters a set by how often each name cuts the sequence, or looks up
 * the named enzymes and reports the first unknown name. labelChosenSites runs chooseEnzymes on the
 * plasmid's sequence and labels the result, so nothing is labelled when a name is unknown.
 */
#include "cli/site_choice.h"

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_suppliers.h"
#include "core/analysis/site_labelling.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace orbicle::cli {

namespace {

// Splits on commas and drops empty pieces, so "A,,B," gives the two names A and B.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

/// "MIN-MAX" with two whole numbers of at least 0.
std::optional<CutBounds> parseCuts(const std::string& text) {
    // The search starts at index 1 so a leading '-' stays with MIN: "-1-5" splits at index 2,
    // parses MIN as -1, and is then refused.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos)
        return std::nullopt;
    const auto min = parseInteger(text.substr(0, dash));
    const auto max = parseInteger(text.substr(dash + 1));
    // Only the sign and the 32-bit range are checked; the order of MIN and MAX is not checked
    // here.
    if (!min || !max || *min < 0 || *max < 0 || *min > INT32_MAX || *max > INT32_MAX)
        return std::nullopt;
    return CutBounds{std::int32_t(*min), std::int32_t(*max)};
}

/// The chosen names' indices, sorted and each once; nullopt for a name not in the list.
std::optional<std::vector<std::int32_t>> namedEnzymes(const std::vector<std::string>& names,
                                                      const EnzymeNames& enzymeNames,
                                                      std::ostream& err) {
    std::vector<std::int32_t> selected;
    for (const std::string& name : names) {
        const std::optional<std::size_t> found = enzymeNames.find(name);
        if (!found) {
            reportUsageError(err, "no enzyme named '" + name + "' in the enzyme list");
            return std::nullopt;
        }
        selected.push_back(std::int32_t(*found));
    }
    // Sorting and dropping repeats makes a name given twice count once, and it yields ascending
    // indices for the caller.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

/// The names of the set that are also in `selected` (both ascending).
std::vector<std::int32_t> inSet(const std::vector<std::int32_t>& selected,
                                const std::vector<std::int32_t>& set) {
    std::vector<std::int32_t> both;
    // set_intersection needs both ranges ascending, and it produces an ascending result.
    std::set_intersection(selected.begin(), selected.end(), set.begin(), set.end(),
                          std::back_inserter(both));
    return both;
}

} // namespace

std::optional<SiteChoice> parseSiteChoice(const std::optional<std::string>& names,
                                          const std::optional<std::string>& cuts,
                                          const std::optional<std::string>& set,
                                          std::ostream& err) {
    SiteChoice choice;
    // The set name is validated before it is checked against --enzymes, so a bad set name is
    // reported even when both options are given.
    if (set) {
        const std::optional<EnzymeSet> named = enzymeSetNamed(*set);
        if (!named) {
            reportUsageError(err, "--enzyme-set takes default or full");
            return std::nullopt;
        }
        if (names) {
            reportUsageError(err, "--enzyme-set does not go with --enzymes");
            return std::nullopt;
        }
        choice.set = *named;
    }
    // When --cuts is given, it wins: any --enzymes value is ignored here.
    if (cuts) {
        choice.cuts = parseCuts(*cuts);
        if (!choice.cuts) {
            reportUsageError(err, "--cuts takes MIN-MAX, two whole numbers (MAX 0: no limit)");
            return std::nullopt;
        }
    } else if (names) {
        choice.names = splitNames(*names);
    }
    return choice;
}

std::optional<ChosenEnzymes> chooseEnzymes(const SequenceData& sequence, const EnzymeList& enzymes,
                                           const SiteChoice& choice, std::ostream& err) {
    const EnzymeNames enzymeNames(enzymes);
    std::optional<std::vector<std::int32_t>> selected;
    // With --cuts, the names whose cut count in the sequence lies within the bounds are
    // intersected with the chosen set; this path always yields a selection.
    if (choice.cuts)
        selected =
            inSet(enzymesWithCuts(enzymeNames.cutsPerName(sequence.cutCounts), *choice.cuts),
                  enzymesInSet(enzymes, enzymeNames, choice.set, EnzymeSuppliers::builtIn()));
    else
        selected = namedEnzymes(choice.names, enzymeNames, err);
    if (!selected)
        return std::nullopt;
    // names is the number of distinct chosen names; entries can outnumber it, since an enzyme may
    // have an entry per strand. orderChosenEnzymes gives the entries in labelling order.
    return ChosenEnzymes{selected->size(),
                         orderChosenEnzymes(enzymes, enzymeNames.entriesOf(*selected))};
}

std::optional<std::size_t> labelChosenSites(PlasmidManager& plasmid, const EnzymeList& enzymes,
                                            const SiteChoice& choice, std::ostream& err) {
    // Dereferences plasmid.sequence, so the plasmid must already hold a sequence searched with
    // these enzymes.
    const auto chosen = chooseEnzymes(*plasmid.sequence, enzymes, choice, err);
    if (!chosen)
        return std::nullopt;
    labelSites(plasmid, enzymes, chosen->entries);
    return chosen->names;
}

} // namespace orbicle::cli
