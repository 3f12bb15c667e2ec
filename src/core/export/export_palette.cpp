/*
 * Builds the 256-entry export palette once, on first use, and hands out that same array on every
 * later call.
 */
#include "core/export/export_palette.h"

namespace orbicle {

namespace {

std::array<ColorRef, 256> buildPalette() {
    std::array<ColorRef, 256> palette{};
    const ColorRef basic[16] = {
        makeColor(0, 0, 0),      makeColor(128, 0, 0),     makeColor(0, 128, 0),
        makeColor(128, 128, 0),  makeColor(0, 0, 128),     makeColor(128, 0, 128),
        makeColor(0, 128, 128),  makeColor(128, 128, 128), makeColor(192, 192, 192),
        makeColor(255, 0, 0),    makeColor(0, 255, 0),     makeColor(255, 255, 0),
        makeColor(0, 0, 255),    makeColor(255, 0, 255),   makeColor(0, 255, 255),
        makeColor(255, 255, 255)};
    // The 16 basic, 216 cube and 24 grey entries fill the array exactly, so next ends at 256.
    std::size_t next = 0;
    for (ColorRef c : basic)
        palette[next++] = c;
    // A cube entry's index is 16 + 36r + 6g + b; for example r = 1, g = 2, b = 3 gives index 67
    // with the colour (51, 102, 153).
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[next++] =
                    makeColor(static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                              static_cast<std::uint8_t>(51 * b));
    for (int i = 0; i < 24; ++i) {
        const auto level = static_cast<std::uint8_t>(5 + 10 * i);
        palette[next++] = makeColor(level, level, level);
    }
    return palette;
}

} // namespace

const std::array<ColorRef, 256>& exportPalette() {
    // A function-local static is initialised only once, and C++ makes that first initialisation
    // thread-safe.
    static const std::array<ColorRef, 256> palette = buildPalette();
    return palette;
}

} // namespace orbicle
