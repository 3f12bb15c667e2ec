#pragma once

#include "core/sequence/motif_search.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbicle {

/// The hits of one motif search over a sequence, for stepping from hit to hit and marking the
/// bases they cover.
class MotifHitList {
  public:
    MotifHitList() = default;
    /// Searches the bases (see searchMotif); a pattern motifProblem refuses gives no hits.
    MotifHitList(std::string_view bases, std::string_view pattern, std::int32_t maxMismatches,
                 Topology topology);

    bool empty() const { return hits_.empty(); }
    std::size_t size() const { return hits_.size(); }
    const MotifMatch& at(std::size_t index) const { return hits_[index]; }

    /// The first hit starting at or after `position`, else the first of all (the search wraps
    /// round at the end); -1 when there are no hits.
    std::int64_t nextFrom(std::int32_t position) const;
    /// Whether a hit covers the base.
    bool covers(std::int32_t position) const {
        return position >= 0 && std::size_t(position) < covered_.size() &&
               covered_[std::size_t(position)] != 0;
    }

  private:
    std::vector<MotifMatch> hits_;
    std::vector<std::uint8_t> covered_;
};

} // namespace orbicle
