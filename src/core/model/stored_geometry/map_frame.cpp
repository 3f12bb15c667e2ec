/*
 * Builds a MapFrame snapshot from a PlasmidManager, with the centre and radii passed through
 * clampCoordinate. It then turns sequence positions into map coordinates: points at a given radius
 * on the circle, or horizontal offsets along the line.
 */
#include "core/model/stored_geometry/map_frame.h"

#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orbicle {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

std::int32_t sane(std::int32_t value) {
    return clampCoordinate(value);
}

} // namespace

MapFrame MapFrame::of(const PlasmidManager& plasmid) {
    MapFrame frame;
    frame.length = plasmid.length;
    frame.linear = plasmid.linear;
    frame.center = {sane(plasmid.center.x), sane(plasmid.center.y)};
    frame.radius = sane(plasmid.options.radius);
    frame.outerRadius = sane(plasmid.options.outerRadius);
    frame.innerRadius = sane(plasmid.options.innerRadius);
    frame.preciseMarkers = plasmid.options.preciseMarkers;
    frame.arcsOutside = plasmid.options.arcsOutside;
    return frame;
}

Point MapFrame::circularPoint(double position, std::int32_t r) const {
    if (length <= 0)
        return center;
    // Position 0 lies straight above the centre (y = -r), and a quarter of the length lies at x =
    // +r. The maths is done in float and truncated toward zero.
    const float theta = static_cast<float>(position) * kTwoPi / static_cast<float>(length);
    const auto fr = static_cast<float>(r);
    const float x = fr * std::sin(theta);
    const float y = -fr * std::cos(theta);
    return {center.x + static_cast<std::int32_t>(std::trunc(x)),
            center.y + static_cast<std::int32_t>(std::trunc(y))};
}

std::int32_t MapFrame::linearOffset(std::int64_t position) const {
    const std::int64_t halfLength = half();
    if (halfLength <= 0)
        return 0;
    // Exact integer arithmetic: C++ division truncates toward zero as the layout requires.
    // Positions are clamped to the 32-bit range first so the product cannot overflow.
    const std::int64_t p = std::clamp<std::int64_t>(position, INT32_MIN, INT32_MAX);
    // Example: half 5000, radius 200 and position 7500 give 100; position 0 gives -200, so the
    // line spans plus or minus radius around the centre.
    const std::int64_t offset = (p - halfLength) * std::int64_t(radius) / halfLength;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, INT32_MIN, INT32_MAX));
}

} // namespace orbicle
