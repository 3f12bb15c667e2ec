#include "render/qt_text_measurer.h"

#include "render/qt_font_factory.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace orbicle {

namespace {

int pixelHeightOf(const FontDescr& font) {
    return 2 * std::max(font.size, 1);
}

} // namespace

int QtTextMeasurer::lineHeight(const FontDescr& font) {
    const QFontMetrics metrics(makeRunFont(font, pixelHeightOf(font), StyleText::kPlain));
    return metrics.height() + std::max(0, metrics.leading());
}

int QtTextMeasurer::lineWidth(const FontDescr& font, const StyleText& text, std::size_t begin,
                              std::size_t end) {
    int width = 0;
    std::size_t runStart = begin;
    while (runStart < end) {
        const std::uint8_t style = text.styleAt(runStart);
        std::size_t runEnd = runStart + 1;
        while (runEnd < end && text.styleAt(runEnd) == style)
            ++runEnd;
        const QFontMetrics metrics(makeRunFont(font, pixelHeightOf(font), style));
        const QString run =
            QString::fromLatin1(text.text.data() + runStart, qsizetype(runEnd - runStart));
        width += metrics.horizontalAdvance(run);
        runStart = runEnd;
    }
    return width;
}

TSize QtTextMeasurer::measure(const FontDescr& font, const StyleText& text) const {
    const int line = lineHeight(font);
    int widest = 0;
    int lines = 1;
    std::size_t lineStart = 0;
    const std::size_t n = text.text.size();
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
