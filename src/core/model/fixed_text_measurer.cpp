/*
 * Sizes text from the font size alone, so no font is ever loaded, and instance hands out one
 * shared measurer.
 */
#include "core/model/fixed_text_measurer.h"

#include <algorithm>

namespace orbicle {

namespace {

// Height is twice the size, which is clamped to [0, 2^20] so the doubling cannot overflow; size
// 120 gives 240.
std::int32_t fontHeight(const FontDescr& font) {
    return 2 * std::clamp<std::int32_t>(font.size, 0, 1 << 20);
}

} // namespace

std::int32_t FixedTextMeasurer::lineHeight(const FontDescr& font) const {
    const std::int32_t height = fontHeight(font);
    return height + height / 8;
}

std::int32_t FixedTextMeasurer::runWidth(const FontDescr& font, std::uint8_t style,
                                         std::string_view chars) const {
    const std::int32_t charWidth = fontHeight(font) / 2;
    const bool bold = (style & StyleText::kBold) != 0;
    const std::int32_t width = bold ? charWidth + charWidth / 8 : charWidth;
    // Bold at size 120 is 120 + 15 = 135 per character, times the character count.
    return width * static_cast<std::int32_t>(chars.size());
}

const FixedTextMeasurer& FixedTextMeasurer::instance() {
    static const FixedTextMeasurer measurer;
    return measurer;
}

} // namespace orbicle
