#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>

namespace orbicle {

class PlasmidManager;

/// The layout parameters of one plasmid and the conversion of base pairs to map points.
/// Angles are single precision and every coordinate is truncated toward zero, so points
/// come out the same wherever they are computed.
struct MapFrame {
    std::int32_t length = 0; ///< L; 0 means nothing is laid out
    bool linear = false;
    Point center;
    std::int32_t radius = 0;      ///< R: the circle, or half the sequence line
    std::int32_t outerRadius = 0; ///< Ro: where outside labels meet their leader lines
    std::int32_t innerRadius = 0; ///< Ri: where inside arc labels meet their leader lines
    bool preciseMarkers = false;
    bool arcsOutside = false;

    static MapFrame of(const PlasmidManager& plasmid);

    /// floor(L/2): positions up to here belong to the first half of the map.
    std::int32_t half() const { return length / 2; }
    bool inFirstHalf(std::int64_t position) const { return position <= half(); }

    /// The point at radius r for a (possibly fractional) position: position 0 at 12 o'clock,
    /// growing clockwise.
    Point circularPoint(double position, std::int32_t r) const;
    /// Horizontal offset from the centre of a position on the sequence line of a linear map.
    std::int32_t linearOffset(std::int64_t position) const;
};

/// Map distances beyond this size only come from corrupt files; keeping the layout's inputs
/// inside it keeps every later sum and product of coordinates inside 32 and 64 bits.
inline constexpr std::int32_t kCoordinateLimit = 1 << 24;

constexpr std::int32_t clampCoordinate(std::int64_t value) {
    return static_cast<std::int32_t>(value < -kCoordinateLimit  ? -kCoordinateLimit
                                     : value > kCoordinateLimit ? kCoordinateLimit
                                                                : value);
}

/// floor(value / 2), also for negative values.
constexpr std::int32_t floorHalf(std::int32_t value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace orbicle
