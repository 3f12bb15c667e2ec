#pragma once

#include <cstdint>

namespace orbicle {

// Conversions between the model's units and the values the option pages show. The pages
// show one decimal (or whole numbers), so the stored value is computed from the shown value
// counted in its smallest shown step; this is the exact truncation of value × factor, without
// the binary rounding of a decimal fraction losing a unit.

/// Line widths (1/20 point) shown in points: width × 0.05.
inline double thicknessShown(std::int32_t width) {
    return width * 0.05;
}
/// trunc(points × 20) for a value given in tenths of a point.
inline std::int32_t thicknessStored(long tenths) {
    return std::int32_t(tenths * 2);
}

/// Map units (1/1440 inch) shown in inches.
inline double inchesShown(std::int32_t units) {
    return units / 1440.0;
}
/// trunc(inches × 1440) for a value given in tenths of an inch.
inline std::int32_t inchesStored(long tenths) {
    return std::int32_t(tenths * 144);
}

/// Arc band widths shown in hundredths of an inch: width / 1440 × 100.
inline double hundredthsShown(std::int32_t width) {
    return width / 1440.0 * 100.0;
}
/// trunc(hundredths × 1440 × 0.01) for a whole number of hundredths.
inline std::int32_t hundredthsStored(long hundredths) {
    return std::int32_t(hundredths * 144 / 10);
}

} // namespace orbicle
