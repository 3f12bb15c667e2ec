#pragma once

#include "core/model/enzyme_match.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbicle {

/// The enzyme matches of a sequence, ordered by site position, then by the length of the
/// enzyme's site; matches that tie keep the order they were inserted in. A match equal in all
/// three fields to one already present is not added again.
class MatchList {
  public:
    struct Entry {
        EnzymeMatch match;
        std::int32_t siteLength = 0; ///< length of the matched enzyme's site
    };

    /// Inserts a match after every match that does not come after it; returns false when an
    /// equal match was already present.
    bool insert(const EnzymeMatch& match, std::int32_t siteLength);
    /// Inserts many matches as if one by one in the order given, in O(n log n).
    void insertAll(std::vector<Entry> entries);
    void clear();

    std::size_t size() const { return matches_.size(); }
    bool empty() const { return matches_.empty(); }
    const EnzymeMatch& operator[](std::size_t i) const { return matches_[i].match; }
    std::int32_t siteLengthAt(std::size_t i) const { return matches_[i].siteLength; }
    const std::vector<Entry>& entries() const { return matches_; }

    template <typename F> void forEach(F&& f) const {
        for (const auto& entry : matches_)
            f(entry.match);
    }

  private:
    std::vector<Entry> matches_;
};

} // namespace orbicle
