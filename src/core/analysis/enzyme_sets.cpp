/*
 * Chooses which names of an EnzymeNames grouping a map shows. The full set is every name index.
 * The default set filters names by the supplier table and by site length, then groups the
 * survivors by a key built from their upper-cased marked patterns. It keeps one name per key, the
 * one EnzymeSuppliers::moreFamiliar prefers, and returns name indices in ascending order.
 */
#include "core/analysis/enzyme_sets.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_suppliers.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace orbicle {

namespace {

constexpr std::size_t kDefaultSetMinBases = 6;

// Counts the letters other than N or n, so "GAANNNNTTC" gives 6 and "GCNGC" gives 4.
std::size_t specifiedBases(const std::string& site) {
    return std::size_t(std::count_if(site.begin(), site.end(), [](char c) {
        return std::toupper(static_cast<unsigned char>(c)) != 'N';
    }));
}

/// What an enzyme recognises and where it cuts, the same for isoschizomers: its entries'
/// upper-case patterns with the cut, sorted.
std::string specificity(const EnzymeList& enzymes, const EnzymeNames& names, std::size_t n) {
    std::vector<std::string> patterns;
    for (std::int32_t entry : names.entries(n)) {
        std::string pattern = enzymes.at(std::size_t(entry)).patternWithMarker();
        std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        patterns.push_back(std::move(pattern));
    }
    // Sorting makes the key independent of entry order, and upper-casing makes letter case
    // irrelevant. A space after each pattern keeps "AB","C" and "A","BC" apart.
    std::sort(patterns.begin(), patterns.end());
    std::string key;
    for (const std::string& pattern : patterns)
        key += pattern + ' ';
    return key;
}

// Every entry of the name needs at least kDefaultSetMinBases specified bases, so one short entry
// excludes the whole name.
bool longEnough(const EnzymeList& enzymes, const EnzymeNames& names, std::size_t n) {
    const auto& entries = names.entries(n);
    return std::all_of(entries.begin(), entries.end(), [&](std::int32_t entry) {
        return specifiedBases(enzymes.at(std::size_t(entry)).site) >= kDefaultSetMinBases;
    });
}

/// Sold by someone, or an enzyme the supplier table does not know (the user's own, or one of a
/// list from elsewhere): a map should not drop an enzyme the user entered.
bool mayBeSold(const EnzymeList& enzymes, const EnzymeNames& names, std::size_t n,
               const EnzymeSuppliers& suppliers) {
    // A name absent from the supplier table passes, and so does a user-defined one even when the
    // table lists no supplier for it.
    return suppliers.commercial(names.name(n)) || !suppliers.known(names.name(n)) ||
           names.userDefined(enzymes, n);
}

std::vector<std::int32_t> defaultSet(const EnzymeList& enzymes, const EnzymeNames& names,
                                     const EnzymeSuppliers& suppliers) {
    // Maps each specificity key to the name index kept for it so far.
    std::map<std::string, std::size_t> familiarOf;
    for (std::size_t n = 0; n < names.count(); ++n) {
        if (!mayBeSold(enzymes, names, n, suppliers) || !longEnough(enzymes, names, n))
            continue;
        // The first name with a key is kept; a later one replaces it only if moreFamiliar ranks it
        // above the kept name.
        auto [it, isNew] = familiarOf.try_emplace(specificity(enzymes, names, n), n);
        if (!isNew && suppliers.moreFamiliar(names.name(n), names.name(it->second)))
            it->second = n;
    }
    std::vector<std::int32_t> chosen;
    for (const auto& [key, n] : familiarOf)
        chosen.push_back(std::int32_t(n));
    // The map iterates by key, so the indices are sorted back into name order.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace

std::optional<EnzymeSet> enzymeSetNamed(const std::string& name) {
    // The names are compared exactly, so "Default" matches neither.
    if (name == "default")
        return EnzymeSet::Default;
    if (name == "full")
        return EnzymeSet::Full;
    return std::nullopt;
}

std::vector<std::int32_t> enzymesInSet(const EnzymeList& enzymes, const EnzymeNames& names,
                                       EnzymeSet set, const EnzymeSuppliers& suppliers) {
    if (set == EnzymeSet::Default)
        return defaultSet(enzymes, names, suppliers);
    // The full set needs no list data: it is simply 0 to count()-1.
    std::vector<std::int32_t> all(names.count());
    for (std::size_t n = 0; n < all.size(); ++n)
        all[n] = std::int32_t(n);
    return all;
}

} // namespace orbicle
