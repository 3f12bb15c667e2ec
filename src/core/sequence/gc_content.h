#pragma once

#include "core/analysis/site_search.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbicle {

/// G and C among the bases whose kind is known: G, C and S count as GC; A, T, U and W as AT;
/// other letters (N, R, X ...) are left out of both.
struct GcCount {
    std::int64_t gc = 0;
    std::int64_t counted = 0; ///< GC and AT bases together

    /// GC as a percentage of the counted bases; 0 when none were counted.
    double percent() const { return counted == 0 ? 0.0 : 100.0 * double(gc) / double(counted); }

    friend bool operator==(const GcCount&, const GcCount&) = default;
};

/// GC of all the bases.
GcCount countGc(std::string_view bases);

/// GC of `length` bases from `first` (counted from 0), running across the origin into the
/// beginning when they pass the end (at most once round). Bases outside the sequence count
/// for nothing.
GcCount countGc(std::string_view bases, std::int32_t first, std::int32_t length);

/// One window of a GC plot.
struct GcWindow {
    std::int32_t first = 0; ///< counted from 0
    std::int32_t length = 0;
    GcCount count;

    friend bool operator==(const GcWindow&, const GcWindow&) = default;
};

/// GC in windows of `window` bases every `step` bases, the first at base 0. On a circular
/// sequence the windows cover every step round the circle and run across the origin; on a
/// linear one only the windows that fit inside are given (the whole sequence as one window when
/// it is shorter than a window). None for a window or step below 1.
std::vector<GcWindow> gcWindows(std::string_view bases, std::int32_t window, std::int32_t step,
                                Topology topology);

} // namespace orbicle
