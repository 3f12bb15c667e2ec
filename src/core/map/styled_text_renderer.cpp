/*
 * Draws multi-line styled text into a box. The text is split into lines at carriage returns, and
 * each line is aligned inside the box narrowed by an inset. Each run of one style is drawn at the
 * x that the measured widths of the runs before it give.
 */
#include "core/map/styled_text_renderer.h"

#include "core/map/canvas.h"
#include "core/model/text_measurer.h"
#include "core/model/text_object.h"

#include <string_view>

namespace orbicle {

namespace {

std::int32_t lineStartX(const Rect& box, std::int32_t inset, std::int32_t lineWidth,
                        std::uint16_t alignment) {
    const std::int32_t left = box.left + inset;
    const std::int32_t right = box.right - inset;
    switch (alignment) {
    case kAlignRight:
        return right - lineWidth;
    case kAlignCenter:
        // Integer division rounds an odd leftover toward zero. Example: left 0, right 101, width
        // 50 puts the line at 25.
        return left + (right - left - lineWidth) / 2;
    default:
        return left;
    }
}

void drawLine(Canvas& canvas, const TextMeasurer& measurer, const FontDescr& font,
              const StyleText& text, std::size_t begin, std::size_t end, Point topLeft) {
    // topLeft is this line's own copy. Advancing it by each run's measured width starts the next
    // run exactly where the measurer says this one ends.
    forEachStyleRun(text, begin, end, [&](const StyleRun& run) {
        canvas.drawTextRun(topLeft, font, run.style, run.chars);
        topLeft.x += measurer.runWidth(font, run.style, run.chars);
    });
}

} // namespace

void drawStyledText(Canvas& canvas, const TextMeasurer& measurer, const FontDescr& font,
                    const StyleText& text, const Rect& box, std::uint16_t alignment) {
    const std::int32_t lineHeight = measurer.lineHeight(font);
    // The inset is an eighth of the line height, taken from both sides of the box. A 24-unit line
    // height gives 3.
    const std::int32_t inset = lineHeight / 8;
    const std::size_t n = text.text.size();
    std::int32_t y = box.top;
    std::size_t lineBegin = 0;
    // Running i up to n inclusive treats the end of the text as a final line break, so a last line
    // without a carriage return is still drawn.
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && text.text[i] != '\r')
            continue;
        // An empty line, such as one between two carriage returns, draws nothing but still moves y
        // down one line height.
        if (i > lineBegin) {
            const std::int32_t width = measurer.lineWidth(font, text, lineBegin, i);
            const Point start{lineStartX(box, inset, width, alignment), y};
            drawLine(canvas, measurer, font, text, lineBegin, i, start);
        }
        y += lineHeight;
        lineBegin = i + 1;
    }
}

} // namespace orbicle
