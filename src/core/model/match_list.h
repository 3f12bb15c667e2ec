#pragma once

#include "core/model/enzyme_match.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbicle {

/// The enzyme matches of a sequence, kept sorted by site position, then by site length.
class MatchList {
  public:
    /// Inserts a match in order; siteLength is the length of the enzyme's recognition site.
    void insert(const EnzymeMatch& match, std::int32_t siteLength);
    void clear();

    std::size_t size() const { return matches_.size(); }
    bool empty() const { return matches_.empty(); }
    const EnzymeMatch& operator[](std::size_t i) const { return matches_[i].match; }
    std::int32_t siteLengthAt(std::size_t i) const { return matches_[i].siteLength; }

    template <typename F> void forEach(F&& f) const {
        for (const auto& entry : matches_)
            f(entry.match);
    }

  private:
    struct Entry {
        EnzymeMatch match;
        std::int32_t siteLength = 0;
    };
    std::vector<Entry> matches_;
};

} // namespace orbicle
