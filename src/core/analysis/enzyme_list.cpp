/*
 * Keeps the enzyme entries as heap objects owned by one vector whose order is data, since
 * twinIndex values and site matches point at positions. load clears and refills it from the enzyme
 * file. save sorts, then recomputes twins on the final order, then writes. importText parses into
 * a separate list that reaches the target only once the parse has succeeded, and merge skips
 * entries already present by name, site, cut offset and site length.
 */
#include "core/analysis/enzyme_list.h"

#include "core/analysis/enzyme_file.h"
#include "core/analysis/enzyme_import.h"
#include "core/model/file_io.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace orbicle {

namespace {

/// Entry b orders before entry a: by name, then by site, byte-wise.
bool ordersBefore(const Enzyme& b, const Enzyme& a) {
    // One compare gives the name order; the site is consulted only when the names are
    // byte-for-byte equal.
    const int byName = b.name.compare(a.name);
    return byName < 0 || (byName == 0 && b.site.compare(a.site) < 0);
}

// When two entries share this key, the fast sort's result would depend on the sort algorithm, so
// sort() checks for such pairs.
bool sameSortKey(const Enzyme& a, const Enzyme& b) {
    return a.name == b.name && a.site == b.site;
}

using EqualityKey = std::tuple<std::string, std::string, std::uint16_t, std::uint16_t>;

// The key merge uses to tell entries apart. Unlike the sort key it also holds cutOffset and
// siteLength, so two entries with the same name and site but different cuts are both kept.
EqualityKey equalityKey(const Enzyme& e) {
    return {e.name, e.site, e.cutOffset, e.siteLength};
}

} // namespace

// A function-local static, built on the first call and shared by every later caller.
EnzymeList& EnzymeList::instance() {
    static EnzymeList list;
    return list;
}

void EnzymeList::add(Enzyme enzyme) {
    enzymes_.push_back(std::make_unique<Enzyme>(std::move(enzyme)));
}

// An index at or past the end is ignored rather than failing.
void EnzymeList::remove(std::size_t index) {
    if (index < enzymes_.size())
        enzymes_.erase(enzymes_.begin() + static_cast<std::ptrdiff_t>(index));
}

// A linear scan, so when the list holds equal entries the lowest index is returned.
std::int32_t EnzymeList::find(const Enzyme& enzyme) const {
    for (std::size_t i = 0; i < enzymes_.size(); ++i)
        if (*enzymes_[i] == enzyme)
            return static_cast<std::int32_t>(i);
    return -1;
}

// The set is seeded with this list's keys first, so an entry of other is appended only when
// neither this list nor an earlier entry of other holds its key; other holding X twice adds X at
// most once. Appended entries are copies, placed at the end in other's order.
void EnzymeList::merge(const EnzymeList& other) {
    std::set<EqualityKey> present;
    for (const auto& e : enzymes_)
        present.insert(equalityKey(*e));
    for (const auto& e : other.enzymes_)
        if (present.insert(equalityKey(*e)).second)
            add(*e);
}

void EnzymeList::sort() {
    // With no two entries sharing name and site the order is total, so any sort gives the
    // exchange sort's result; only lists with such ties need the quadratic original.
    std::vector<std::unique_ptr<Enzyme>*> order;
    order.reserve(enzymes_.size());
    // Sorting pointers to the vector's slots leaves enzymes_ untouched until the tie check has
    // passed, so exchangeSort still starts from the original order.
    for (auto& e : enzymes_)
        order.push_back(&e);
    std::sort(order.begin(), order.end(),
              [](const auto* a, const auto* b) { return ordersBefore(**a, **b); });
    // After the sort, equal keys can only sit side by side, so comparing neighbours finds every
    // tie.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (sameSortKey(**order[i - 1], **order[i])) {
            exchangeSort();
            return;
        }
    }
    // The new vector is built by moving out of the slots in sorted order; the old vector then
    // holds only empty pointers and is replaced.
    std::vector<std::unique_ptr<Enzyme>> sorted;
    sorted.reserve(enzymes_.size());
    for (auto* e : order)
        sorted.push_back(std::move(*e));
    enzymes_ = std::move(sorted);
}

// For each position i, any later entry that orders before it is swapped in, so i ends up holding
// the least remaining entry. Among entries with equal keys, which one lands first depends on the
// starting order.
void EnzymeList::exchangeSort() {
    for (std::size_t i = 0; i + 1 < enzymes_.size(); ++i)
        for (std::size_t j = i + 1; j < enzymes_.size(); ++j)
            if (ordersBefore(*enzymes_[j], *enzymes_[i]))
                std::swap(enzymes_[i], enzymes_[j]);
}

// One pass in list order. The first entry with a given site, cut offset and site length stores its
// index in firstWith and gets -1; each later one gets that index, so if entries 2 and 5 share a
// key, 2 gets -1 and 5 gets 2. This must run after any reordering, because the stored values are
// positions.
void EnzymeList::computeTwins() {
    using TwinKey = std::tuple<std::string, std::uint16_t, std::uint16_t>;
    std::map<TwinKey, std::size_t> firstWith;
    for (std::size_t i = 0; i < enzymes_.size(); ++i) {
        Enzyme& e = *enzymes_[i];
        auto [it, isFirst] = firstWith.try_emplace(TwinKey{e.site, e.cutOffset, e.siteLength}, i);
        // 0x7FFF is the largest int16_t, so a first index above it cannot be stored and the entry
        // is left without a twin.
        e.twinIndex = (isFirst || it->second > 0x7FFF) ? std::int16_t(-1)
                                                       : static_cast<std::int16_t>(it->second);
    }
}

// Clearing first means a failed read leaves only what readEnzymeFile added.
Result EnzymeList::load(const std::string& path) {
    clear();
    return readEnzymeFile(path, *this);
}

// loaded_ is set whatever load returned, so later calls do not try the file again.
void EnzymeList::ensureLoaded(const std::string& path) {
    if (loaded_)
        return;
    load(path);
    loaded_ = true;
}

// Twins are computed after sorting because twinIndex holds positions that sorting would change.
Result EnzymeList::save(const std::string& path) {
    sort();
    computeTwins();
    return writeEnzymeFile(path, *this);
}

// into is cleared before anything else and the parse goes into a local list, so a failed read or
// parse never leaves partial entries in into.
Result EnzymeList::importText(const std::string& path, EnzymeList& into) {
    into.clear();
    EnzymeList imported;
    Result parsed = readFileWith(path, kMaxEnzymeImportBytes, [&](std::string_view text) {
        return parseEnzymeImportText(text, imported);
    });
    if (!parsed)
        return parsed;
    imported.sort();
    into = std::move(imported);
    return parsed;
}

std::int32_t EnzymeList::maxSiteLength() const {
    std::int32_t longest = 0;
    for (const auto& e : enzymes_)
        longest = std::max<std::int32_t>(longest, e->siteLength);
    return longest;
}

} // namespace orbicle
