#pragma once

// The plain site search, step for step: every enzyme, every position, letter by letter,
// reading across the end of a circular sequence through a wrap segment, inserting each match
// one by one. A circular cut is taken modulo the length; on a linear sequence a site must lie
// inside it and cut between two of its bases. The fast search is checked against it.

#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_letters.h"
#include "core/analysis/site_search.h"
#include "core/model/match_list.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle::reference {

constexpr std::int32_t kNotFound = 0xFFFFF;

/// What the plain search records, before it goes into a match list.
struct PlainSearch {
    std::vector<MatchList::Entry> inserted; ///< every match in the order it is inserted
    std::vector<std::int32_t> cutCounts;
};

/// Inserts one match after every match that does not come after it, dropping a match equal
/// to one present: the list rule, literally (quadratic, for small cases).
inline void insertLiterally(std::vector<MatchList::Entry>& list, const MatchList::Entry& entry) {
    for (const auto& e : list)
        if (e.match == entry.match)
            return;
    auto comesAfter = [&](const MatchList::Entry& e) {
        return e.match.sitePosition > entry.match.sitePosition ||
               (e.match.sitePosition == entry.match.sitePosition &&
                e.siteLength > entry.siteLength);
    };
    auto at = std::find_if_not(list.rbegin(), list.rend(), comesAfter);
    list.insert(at.base(), entry);
}

inline std::vector<EnzymeMatch> literalList(const std::vector<MatchList::Entry>& inserted) {
    std::vector<MatchList::Entry> list;
    for (const auto& entry : inserted)
        insertLiterally(list, entry);
    std::vector<EnzymeMatch> matches;
    for (const auto& entry : list)
        matches.push_back(entry.match);
    return matches;
}

class PlainScanner {
  public:
    PlainScanner(const std::string& bases, std::int32_t longestSite) : bases_(bases) {
        const auto length = static_cast<std::int32_t>(bases.size());
        wrap_ = std::min(longestSite, length);
        wrapSegment_ =
            bases.substr(bases.size() - std::size_t(wrap_)) + bases.substr(0, std::size_t(wrap_));
    }

    std::int32_t nextSite(std::string_view pattern, std::int32_t start) const {
        const auto length = static_cast<std::int32_t>(bases_.size());
        for (std::int32_t pos = start; pos < length; ++pos) {
            const std::string_view text =
                pos < length - wrap_
                    ? std::string_view(bases_).substr(std::size_t(pos))
                    : std::string_view(wrapSegment_).substr(std::size_t(pos - (length - wrap_)));
            if (matchesAt(pattern, text))
                return pos;
        }
        return kNotFound;
    }

  private:
    static bool matchesAt(std::string_view pattern, std::string_view text) {
        std::size_t i = 0;
        while (i < pattern.size() && i < text.size() && siteLetterMatches(pattern[i], text[i]))
            ++i;
        return i == pattern.size();
    }

    const std::string& bases_;
    std::int32_t wrap_ = 0;
    std::string wrapSegment_;
};

/// The whole plain search; stops before enzyme `stopAt` as a cancel there would.
inline PlainSearch findAllSitesPlain(const std::string& bases, const EnzymeList& enzymes,
                                     Topology topology, std::size_t stopAt = SIZE_MAX) {
    PlainSearch result;
    result.cutCounts.assign(enzymes.count(), 0);
    const bool circular = topology == Topology::Circular;
    const PlainScanner scanner(bases, circular ? enzymes.maxSiteLength() : 0);
    const auto length = static_cast<std::int32_t>(bases.size());
    for (std::size_t i = 0; i < enzymes.count() && i < stopAt; ++i) {
        const Enzyme& e = enzymes.at(i);
        if (e.twinIndex >= 0) {
            result.cutCounts[i] = result.cutCounts[std::size_t(e.twinIndex)];
            continue;
        }
        std::int32_t found = 0;
        for (std::int32_t pos = scanner.nextSite(e.site, 0); pos != kNotFound && pos < length;
             pos = scanner.nextSite(e.site, pos + 1)) {
            const std::int32_t cut = pos + std::int32_t(e.cutOffset);
            if (!circular && (cut <= 0 || cut >= length))
                continue;
            result.inserted.push_back(
                {{std::int32_t(i), pos, circular ? cut % length : cut}, e.siteLength});
            ++found;
        }
        result.cutCounts[i] = found;
    }
    return result;
}

} // namespace orbicle::reference
