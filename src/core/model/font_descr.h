#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>
#include <string>

namespace orbicle {

/// A font as the map stores it: colour, height in tenths of a point, weight, face, effects.
struct FontDescr {
    static constexpr std::uint8_t kStrikeout = 0x01;
    static constexpr std::uint8_t kItalic = 0x02;
    static constexpr std::uint8_t kUnderline = 0x04;
    static constexpr std::size_t kMaxFaceLength = 31;

    ColorRef color = kBlack;
    std::int32_t size = 120;
    std::int32_t weight = 400;
    std::string faceName = "Arial";
    std::uint8_t effects = 0;

    friend bool operator==(const FontDescr&, const FontDescr&) = default;
};

} // namespace orbicle
