#include "core/analysis/site_search.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_pattern_index.h"
#include "core/analysis/site_search_text.h"
#include "core/model/sequence_data.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {

namespace {

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

bool orderedEntries(const MatchList::Entry& a, const MatchList::Entry& b) {
    if (a.match.sitePosition != b.match.sitePosition)
        return a.match.sitePosition < b.match.sitePosition;
    if (a.siteLength != b.siteLength)
        return a.siteLength < b.siteLength;
    return a.match.enzymeIndex < b.match.enzymeIndex;
}

/// Where an enzyme whose site starts at `sitePosition` cuts the molecule, or nothing when
/// it cuts a linear molecule at or beyond one of its ends.
std::optional<std::int32_t> cutOnMolecule(std::int32_t sitePosition, std::uint16_t cutOffset,
                                          std::int32_t length, Topology topology) {
    std::int64_t cut = std::int64_t(sitePosition) + cutOffset;
    if (topology == Topology::Circular) {
        if (cut >= length)
            cut = cut < 2 * std::int64_t(length) ? cut - length : cut % length;
        return static_cast<std::int32_t>(cut);
    }
    if (cut <= 0 || cut >= length)
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

/// An enzyme that a pattern stands for, with what its matches need.
struct PatternEnzyme {
    std::int32_t index;
    std::uint16_t cutOffset;
    std::int32_t siteLength;
};

/// Whether the matches of entry `index` are kept (all are without a mask).
bool keepsMatchesOf(const std::vector<bool>* kept, std::int32_t index) {
    return kept == nullptr || (std::size_t(index) < kept->size() && (*kept)[std::size_t(index)]);
}

/// Searches the enzymes first .. last-1 that have no twin in one pass, appending the matches
/// of those `kept` marks to `entries` in list order; returns the count per enzyme of the pass.
std::vector<std::int32_t> searchPass(const SiteSearchText& text, const EnzymeList& enzymes,
                                     Topology topology, std::size_t first, std::size_t last,
                                     const SiteSearchTuning& tuning, const std::vector<bool>* kept,
                                     std::vector<MatchList::Entry>& entries) {
    // Case does not matter to matching, so enzymes with the same site up to case share a
    // pattern.
    std::vector<std::string> patterns;
    std::vector<std::vector<PatternEnzyme>> enzymesOfPattern;
    std::map<std::string, std::size_t> patternOf;
    for (std::size_t i = first; i < last; ++i) {
        if (matchedEnzymeIndex(enzymes, i) != i)
            continue;
        const Enzyme& e = enzymes.at(i);
        auto [it, isNew] = patternOf.try_emplace(upperCase(e.site), patterns.size());
        if (isNew) {
            patterns.push_back(it->first);
            enzymesOfPattern.emplace_back();
        }
        enzymesOfPattern[it->second].push_back(
            {static_cast<std::int32_t>(i), e.cutOffset, std::int32_t(e.siteLength)});
    }
    // The enzymes of pattern p are enzymesOf[enzymesStart[p] .. enzymesStart[p+1]-1]: one
    // array, as millions of hits look them up.
    std::vector<PatternEnzyme> enzymesOf;
    std::vector<std::uint32_t> enzymesStart{0};
    for (const std::vector<PatternEnzyme>& those : enzymesOfPattern) {
        enzymesOf.insert(enzymesOf.end(), those.begin(), those.end());
        enzymesStart.push_back(static_cast<std::uint32_t>(enzymesOf.size()));
    }
    std::vector<std::int32_t> counts(last - first, 0);
    const bool useTable =
        std::int64_t(text.length()) * std::int64_t(patterns.size()) >= tuning.minWorkForTable;
    // Room for the matches a random sequence would give, and a little more: a vector grown
    // step by step would copy millions of them.
    double matchesPerBase = 0;
    for (std::size_t p = 0; p < patterns.size(); ++p)
        for (std::uint32_t k = enzymesStart[p]; k < enzymesStart[p + 1]; ++k)
            if (keepsMatchesOf(kept, enzymesOf[k].index))
                matchesPerBase += SitePatternIndex::matchChance(patterns[p]);
    entries.reserve(entries.size() +
                    std::size_t(std::min(1.0, matchesPerBase) * 1.2 * text.length()) + 1024);
    const SitePatternIndex index(std::move(patterns), useTable);
    index.scan(text, [&](const SitePatternIndex::Hit* hits, std::size_t count) {
        for (std::size_t h = 0; h < count;) {
            const std::int32_t pos = hits[h].position;
            const std::size_t groupStart = entries.size();
            for (; h < count && hits[h].position == pos; ++h) {
                for (std::uint32_t k = enzymesStart[hits[h].pattern],
                                   end = enzymesStart[hits[h].pattern + 1];
                     k < end; ++k) {
                    const PatternEnzyme& e = enzymesOf[k];
                    const std::optional<std::int32_t> cut =
                        cutOnMolecule(pos, e.cutOffset, text.length(), topology);
                    if (!cut)
                        continue;
                    ++counts[std::size_t(e.index) - first];
                    if (keepsMatchesOf(kept, e.index))
                        entries.push_back({{e.index, pos, *cut}, e.siteLength});
                }
            }
            if (entries.size() - groupStart > 1)
                std::sort(entries.begin() + std::ptrdiff_t(groupStart), entries.end(),
                          orderedEntries);
        }
    });
    return counts;
}

/// Merges the runs [starts[k], starts[k+1]) of entries, each in list order, into one vector
/// in list order.
std::vector<MatchList::Entry> mergeRuns(std::vector<MatchList::Entry> entries,
                                        const std::vector<std::size_t>& starts) {
    if (starts.size() <= 2)
        return entries;
    std::vector<std::size_t> heads(starts.begin(), starts.end() - 1);
    std::vector<MatchList::Entry> merged;
    merged.reserve(entries.size());
    for (;;) {
        std::size_t best = heads.size();
        for (std::size_t k = 0; k < heads.size(); ++k)
            if (heads[k] < starts[k + 1] &&
                (best == heads.size() || orderedEntries(entries[heads[k]], entries[heads[best]])))
                best = k;
        if (best == heads.size())
            return merged;
        merged.push_back(entries[heads[best]++]);
    }
}

} // namespace

std::size_t matchedEnzymeIndex(const EnzymeList& enzymes, std::size_t index) {
    std::size_t current = index;
    while (current < enzymes.count()) {
        const std::int32_t twin = enzymes.at(current).twinIndex;
        if (twin < 0 || std::size_t(twin) >= current)
            break;
        current = std::size_t(twin);
    }
    return current;
}

bool findAllSites(SequenceData& sequence, const EnzymeList& enzymes, Topology topology,
                  const SiteSearchProgress& progress, const SiteSearchTuning& tuning,
                  const std::vector<bool>* keptMatches) {
    sequence.matches.clear();
    const std::size_t count = enzymes.count();
    sequence.cutCounts.assign(count, 0);
    // A linear molecule has no text beyond its end, so no site runs past it.
    const SiteSearchText text(sequence.bases,
                              topology == Topology::Circular ? enzymes.maxSiteLength() : 0);
    std::vector<MatchList::Entry> entries;
    std::vector<std::size_t> passStarts{0};
    bool cancelled = false;
    std::size_t first = 0;
    while (first < count && !cancelled) {
        std::size_t last = first;
        for (std::size_t searched = 0;
             last < count && searched < std::max<std::size_t>(tuning.enzymesPerPass, 1); ++last)
            if (matchedEnzymeIndex(enzymes, last) == last)
                ++searched;
        if (progress && !progress(first, count)) {
            cancelled = true;
            break;
        }
        const std::vector<std::int32_t> counts =
            searchPass(text, enzymes, topology, first, last, tuning, keptMatches, entries);
        std::size_t stop = last;
        for (std::size_t i = first; i < last; ++i) {
            if (i > first && progress && !progress(i, count)) {
                stop = i;
                cancelled = true;
                break;
            }
            const std::size_t matched = matchedEnzymeIndex(enzymes, i);
            sequence.cutCounts[i] = matched == i ? counts[i - first] : sequence.cutCounts[matched];
        }
        if (stop < last)
            entries.erase(std::remove_if(entries.begin() + std::ptrdiff_t(passStarts.back()),
                                         entries.end(),
                                         [stop](const MatchList::Entry& e) {
                                             return std::size_t(e.match.enzymeIndex) >= stop;
                                         }),
                          entries.end());
        passStarts.push_back(entries.size());
        first = last;
    }
    sequence.matches.insertAll(mergeRuns(std::move(entries), passStarts));
    if (cancelled)
        return false;
    sequence.rescanNeeded = false;
    return true;
}

} // namespace orbicle
