#pragma once

#include "core/model/feature.h"

#include <cstdint>
#include <vector>

namespace orbicle {

/// Where a stretch of a source molecule lands in a product: `length` bases from `sourceStart`
/// (0-based; on a circular source the stretch may run across the origin) placed from
/// `productStart` (0-based), read on the other strand when `reversed`.
struct SegmentPlacement {
    std::int32_t sourceLength = 0;
    bool sourceCircular = false;
    std::int32_t sourceStart = 0;
    std::int32_t length = 0;
    std::int32_t productStart = 0;
    bool reversed = false;
};

/// The suffix a feature's label takes when the product holds only part of it.
inline constexpr const char* kPartialMark = " (partial)";

/// The features of the source that lie in the stretch, moved to where the stretch lands in a
/// product of `productLength` bases (positions past its end wrap round when the product is
/// circular). A feature the stretch cuts keeps the part inside it, loses its parts (join),
/// gets kPartialMark after its name and '<' or '>' at the cut end of its location text. A
/// feature that wraps round the source's origin, or is longer than the stretch, may give two
/// pieces.
std::vector<Feature> placeFeatures(const std::vector<Feature>& features,
                                   const SegmentPlacement& placement, std::int32_t productLength,
                                   bool productCircular);

} // namespace orbicle
