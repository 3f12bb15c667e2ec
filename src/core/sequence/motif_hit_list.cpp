/*
 * Holds findMotif's hits with a per-base coverage map filled once in the constructor. Hits arrive
 * in order of their end and so of their start, which lets nextFrom take the first hit at or after
 * a position.
 */
#include "core/sequence/motif_hit_list.h"

#include <algorithm>

namespace orbicle {

MotifHitList::MotifHitList(std::string_view bases, std::string_view pattern,
                           std::int32_t maxMismatches, Topology topology)
    : hits_(findMotif(bases, pattern, maxMismatches, topology)) {
    if (hits_.empty())
        return;
    covered_.assign(bases.size(), 0);
    for (const MotifMatch& hit : hits_) {
        // Walks from first to last, wrapping to 0 for a hit across the origin; last is already
        // below the length.
        for (std::int32_t p = hit.first;; p = (p + 1) % std::int32_t(bases.size())) {
            covered_[std::size_t(p)] = 1;
            if (p == hit.last)
                break;
        }
    }
}

std::int64_t MotifHitList::nextFrom(std::int32_t position) const {
    if (hits_.empty())
        return -1;
    const auto next = std::find_if(hits_.begin(), hits_.end(),
                                   [&](const MotifMatch& hit) { return hit.first >= position; });
    // Index 0 when no hit starts at or after the position, wrapping round to the first hit.
    return next == hits_.end() ? 0 : next - hits_.begin();
}

} // namespace orbicle
