/*
 * Chooses the GC plot's default window from the sequence length.
 */
#include "core/map/reading_tracks.h"

#include <algorithm>

namespace orbicle {

std::int32_t defaultGcWindow(std::int32_t length) {
    constexpr std::int32_t kSmallest = 50;
    constexpr std::int32_t kLargest = 5000;
    // Length 1200 gives 12, clamped to 50. Length 30 gives 30. Zero or negative lengths give 1.
    return std::max(1, std::min(std::clamp(length / 100, kSmallest, kLargest), length));
}

} // namespace orbicle
