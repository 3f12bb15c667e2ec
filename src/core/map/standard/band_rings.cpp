/*
 * Gives each band a ring number so that no two bands on one ring share a base pair. `pieces` turns
 * a span into one interval inside [0, length), or two when a circular span runs past the origin.
 * `assignBandRings` takes spans in start order and puts each on the first ring whose
 * `RingOccupancy` has room for all its pieces, adding a new ring when none has. Each ring's map
 * holds the intervals taken so far.
 */
#include "core/map/standard/band_rings.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>

namespace orbicle {

namespace {

/// The intervals [begin, end) taken on one ring, keyed by begin; they never overlap.
class RingOccupancy {
  public:
    // The taken intervals never overlap, so only two neighbours can clash: the first one starting
    // at or after `begin`, and the one just before it. For example, with {10→20} taken, isFree(15,
    // 25) finds no later interval, but the earlier one ends at 20 > 15, so the answer is false.
    bool isFree(std::int64_t begin, std::int64_t end) const {
        auto after = taken_.lower_bound(begin);
        if (after != taken_.end() && after->first < end)
            return false;
        if (after != taken_.begin() && std::prev(after)->second > begin)
            return false;
        return true;
    }
    // `emplace` leaves an existing key alone, so this must only follow a successful `isFree` on
    // the same interval.
    void take(std::int64_t begin, std::int64_t end) { taken_.emplace(begin, end); }

  private:
    std::map<std::int64_t, std::int64_t> taken_;
};

/// The span as one or two intervals inside [0, length).
std::vector<std::pair<std::int64_t, std::int64_t>> pieces(const BandSpan& span, std::int64_t length,
                                                          bool circular) {
    // A span covers at least one base and at most the whole sequence; with no known length it
    // counts as a single base.
    const std::int64_t covered =
        std::clamp<std::int64_t>(span.length, 1, std::max<std::int64_t>(length, 1));
    std::int64_t begin = span.start;
    // A start outside the sequence wraps into it; for example, start −3 on a length of 100 becomes
    // 97.
    if (length > 0) {
        begin %= length;
        if (begin < 0)
            begin += length;
    }
    const std::int64_t end = begin + covered;
    // Example with length 100, start 95 and 10 bases: a circular sequence gives {95,100} and
    // {0,5}, while a linear one is cut to {95,100}. Since `covered` ≤ length, the two pieces never
    // overlap each other.
    if (!circular || length <= 0 || end <= length)
        return {{begin, circular || length <= 0 ? end : std::min(end, length)}};
    return {{begin, length}, {0, end - length}};
}

} // namespace

std::vector<int> assignBandRings(const std::vector<BandSpan>& spans, std::int64_t sequenceLength,
                                 bool circular) {
    // Indices are sorted, not the spans themselves, so each result can go back to the band's
    // original position. The stable sort keeps identical spans in input order.
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&spans](std::size_t a, std::size_t b) {
        if (spans[a].start != spans[b].start)
            return spans[a].start < spans[b].start;
        return spans[a].length > spans[b].length;
    });
    std::vector<int> rings(spans.size(), 0);
    std::vector<RingOccupancy> occupancy;
    // First fit: ring 0 upwards, and a span fits only where every one of its pieces is free.
    for (const std::size_t index : order) {
        const auto parts = pieces(spans[index], sequenceLength, circular);
        std::size_t ring = 0;
        for (; ring < occupancy.size(); ++ring) {
            const bool free = std::all_of(parts.begin(), parts.end(), [&](const auto& part) {
                return occupancy[ring].isFree(part.first, part.second);
            });
            if (free)
                break;
        }
        if (ring == occupancy.size())
            occupancy.emplace_back();
        for (const auto& part : parts)
            occupancy[ring].take(part.first, part.second);
        rings[index] = int(ring);
    }
    return rings;
}

} // namespace orbicle
