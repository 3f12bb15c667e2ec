#include "core/model/fixed_text_measurer.h"

#include <algorithm>

namespace orbicle {

TSize FixedTextMeasurer::measure(const FontDescr& font, const StyleText& text) const {
    const std::int32_t height = 2 * std::max<std::int32_t>(font.size, 0);
    const std::int32_t lineHeight = height + height / 8;
    const std::int32_t charWidth = height / 2;
    std::int32_t widest = 0;
    std::int32_t current = 0;
    std::int32_t lines = 1;
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        if (text.text[i] == '\r') {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
            continue;
        }
        const bool bold = (text.styleAt(i) & StyleText::kBold) || font.weight >= 700;
        current += bold ? charWidth + charWidth / 8 : charWidth;
    }
    widest = std::max(widest, current);
    return {widest + lineHeight / 4, lines * lineHeight};
}

const FixedTextMeasurer& FixedTextMeasurer::instance() {
    static const FixedTextMeasurer measurer;
    return measurer;
}

} // namespace orbicle
