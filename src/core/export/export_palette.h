#pragma once

#include "core/model/geometry_types.h"

#include <array>

namespace orbicle {

/// The fixed palette of exported 256-colour bitmaps: the 16 basic colours of the colour
/// lists at indices 0..15 (black, dark red, dark green, olive, dark blue, purple, teal, grey,
/// light grey, red, green, yellow, blue, magenta, cyan, white), a 6 × 6 × 6 colour cube with
/// the levels 0, 51, 102, 153, 204, 255 at 16..231 (blue varying fastest), and 24 greys
/// 5, 15, ..., 235 at 232..255 for the shades of smoothed edges.
const std::array<ColorRef, 256>& exportPalette();

} // namespace orbicle
