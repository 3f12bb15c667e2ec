#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace orbicle {

/// Maps colours to the index of the nearest palette entry (least squared distance in red,
/// green and blue; the lowest index on a tie), so a colour the palette holds maps to itself.
/// Answers are remembered, as a rendered map uses few distinct colours.
class PaletteQuantizer {
  public:
    /// The palette must not be empty; at most 256 entries are used.
    explicit PaletteQuantizer(std::span<const ColorRef> palette);

    std::uint8_t indexOf(ColorRef color);

  private:
    std::vector<ColorRef> palette_;
    std::unordered_map<ColorRef, std::uint8_t> known_;
};

} // namespace orbicle
