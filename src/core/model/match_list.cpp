#include "core/model/match_list.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

namespace orbicle {

namespace {

inline bool comesBefore(const MatchList::Entry& a, const MatchList::Entry& b) {
    return a.match.sitePosition < b.match.sitePosition ||
           (a.match.sitePosition == b.match.sitePosition && a.siteLength < b.siteLength);
}

/// comesBefore as a function object, so that the algorithms inline it.
constexpr auto kComesBefore = [](const MatchList::Entry& a, const MatchList::Entry& b) {
    return comesBefore(a, b);
};

bool positionBefore(const MatchList::Entry& a, const MatchList::Entry& b) {
    return a.match.sitePosition < b.match.sitePosition;
}

/// Whether an equal match lies among the entries of [first, last), all at one position.
template <typename It> bool holdsMatch(It first, It last, const EnzymeMatch& match) {
    return std::any_of(first, last, [&](const MatchList::Entry& e) { return e.match == match; });
}

/// Whether a batch is in list order without repeated matches, so that it can be taken over
/// as it is (one look at each entry, as a search makes millions of them).
bool orderedWithoutRepeats(const std::vector<MatchList::Entry>& entries) {
    std::size_t groupStart = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (comesBefore(entries[i], entries[i - 1]))
            return false;
        if (entries[i].match.sitePosition != entries[i - 1].match.sitePosition) {
            groupStart = i;
            continue;
        }
        for (std::size_t k = groupStart; k < i; ++k)
            if (entries[k].match == entries[i].match)
                return false;
    }
    return true;
}

} // namespace

bool MatchList::insert(const EnzymeMatch& match, std::int32_t siteLength) {
    const Entry entry{match, siteLength};
    const auto [samePosFirst, samePosLast] =
        std::equal_range(matches_.begin(), matches_.end(), entry, positionBefore);
    if (holdsMatch(samePosFirst, samePosLast, match))
        return false;
    const auto at = std::upper_bound(samePosFirst, samePosLast, entry, comesBefore);
    matches_.insert(at, entry);
    return true;
}

void MatchList::insertAll(std::vector<Entry> entries) {
    if (matches_.empty() && orderedWithoutRepeats(entries)) {
        matches_ = std::move(entries);
        return;
    }
    // Sorting stably by the list's order gives the order of one-by-one insertion; a merge
    // then puts the new entries behind the old ones they tie with.
    // An unsorted batch first loses its repeated matches (the first one inserted stays), as
    // a repeat may carry another site length and sort in front of the original.
    if (!std::is_sorted(entries.begin(), entries.end(), kComesBefore)) {
        std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> seen;
        std::erase_if(entries, [&](const Entry& e) {
            return !seen.emplace(e.match.sitePosition, e.match.enzymeIndex, e.match.cutPosition)
                        .second;
        });
        std::stable_sort(entries.begin(), entries.end(), kComesBefore);
    }
    if (matches_.empty()) {
        // Nothing to merge with: drop repeats in place and take the vector over.
        std::size_t kept = 0;
        std::size_t groupStart = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (kept == 0 || entries[kept - 1].match.sitePosition != entries[i].match.sitePosition)
                groupStart = kept;
            bool repeated = false;
            for (std::size_t k = groupStart; k < kept && !repeated; ++k)
                repeated = entries[k].match == entries[i].match;
            if (!repeated)
                entries[kept++] = entries[i];
        }
        entries.resize(kept);
        matches_ = std::move(entries);
        return;
    }
    std::vector<Entry> merged;
    merged.reserve(matches_.size() + entries.size());
    std::vector<Entry> fresh;
    auto oldIt = matches_.begin();
    auto newIt = entries.begin();
    while (newIt != entries.end()) {
        const std::int32_t pos = newIt->match.sitePosition;
        while (oldIt != matches_.end() && oldIt->match.sitePosition < pos)
            merged.push_back(*oldIt++);
        auto oldEnd = oldIt;
        while (oldEnd != matches_.end() && oldEnd->match.sitePosition == pos)
            ++oldEnd;
        // Equal matches have equal positions, so only this position's group is checked.
        fresh.clear();
        for (; newIt != entries.end() && newIt->match.sitePosition == pos; ++newIt)
            if (!holdsMatch(oldIt, oldEnd, newIt->match) &&
                !holdsMatch(fresh.begin(), fresh.end(), newIt->match))
                fresh.push_back(*newIt);
        // Old entries go in front of the new ones they tie with.
        std::merge(oldIt, oldEnd, fresh.begin(), fresh.end(), std::back_inserter(merged),
                   kComesBefore);
        oldIt = oldEnd;
    }
    merged.insert(merged.end(), oldIt, matches_.end());
    matches_ = std::move(merged);
}

void MatchList::clear() {
    matches_.clear();
}

} // namespace orbicle
