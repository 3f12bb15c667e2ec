#pragma once

#include <cstdint>
#include <vector>

namespace orbicle {

/// The base pairs a band covers: from `start`, `length` of them (running past the end of a
/// circular sequence onto its beginning).
struct BandSpan {
    std::int64_t start = 0;
    std::int64_t length = 0;
};

/// Puts each band on a ring so that no two bands of one ring share a base pair. Bands are
/// taken by start, longer ones first at one start, and each goes on the lowest ring where it
/// fits, so overlapping features stack instead of being dropped. Returns one ring per band.
std::vector<int> assignBandRings(const std::vector<BandSpan>& spans, std::int64_t sequenceLength,
                                 bool circular);

} // namespace orbicle
