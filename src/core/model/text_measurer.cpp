/*
 * Computes a styled label's box from the two metrics a concrete measurer supplies, lineHeight and
 * runWidth. measure cuts the text at carriage returns and asks lineWidth for each line, which adds
 * up the widths of its style runs.
 */
#include "core/model/text_measurer.h"

#include <algorithm>

namespace orbicle {

std::int32_t TextMeasurer::lineWidth(const FontDescr& font, const StyleText& text,
                                     std::size_t begin, std::size_t end) const {
    std::int32_t width = 0;
    forEachStyleRun(text, begin, end,
                    [&](const StyleRun& run) { width += runWidth(font, run.style, run.chars); });
    return width;
}

Size TextMeasurer::measure(const FontDescr& font, const StyleText& text) const {
    const std::int32_t line = lineHeight(font);
    std::int32_t widest = 0;
    std::int32_t lines = 1;
    std::size_t lineStart = 0;
    const std::size_t n = text.text.size();
    // The loop runs one past the end so the last line is measured too. Empty text still counts as
    // one line of width 0, giving {line / 4, line}; "ab\rcdef" gives the width of "cdef" by 2 *
    // line.
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || text.text[i] == '\r') {
            widest = std::max(widest, lineWidth(font, text, lineStart, i));
            lineStart = i + 1;
            if (i < n)
                ++lines;
        }
    }
    return {widest + line / 4, lines * line};
}

} // namespace orbicle
