/*
 * Computes the map-unit area a plasmid's drawing covers: the backbone square is widened in 64-bit
 * arithmetic, clamped back into 32-bit range, then united with each object's bounds.
 */
#include "core/map/classic/map_extent.h"

#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbicle {

namespace {

// Saturates rather than wraps: any value past either int32 limit becomes that limit.
std::int32_t clampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// Radius and line width come from files, so the square is computed without overflow.
Rect circleSquare(const PlasmidManager& plasmid) {
    const std::int64_t half =
        std::int64_t(plasmid.options.radius) + std::int64_t(plasmid.options.plasmidLineWidth);
    const Point c = plasmid.center;
    return {clampToInt32(c.x - half), clampToInt32(c.y - half), clampToInt32(c.x + half),
            clampToInt32(c.y + half)};
}

} // namespace

Rect mapExtent(const PlasmidManager& plasmid) {
    // Starts from the backbone square whatever the plasmid's length or shape, then grows by each
    // object in turn.
    Rect extent = circleSquare(plasmid);
    for (const auto& object : plasmid.objects())
        extent = extent.united(object->getBounds());
    return extent;
}

} // namespace orbicle
