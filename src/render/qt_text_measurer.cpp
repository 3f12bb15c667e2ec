#include "render/qt_text_measurer.h"

#include "render/qt_font_factory.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace orbicle {

namespace {

int pixelHeightOf(const FontDescr& font) { return 2 * std::clamp(font.size, 1, 1 << 20); }

} // namespace

std::int32_t QtTextMeasurer::lineHeight(const FontDescr& font) const {
    const QFontMetrics metrics(makeRunFont(font, pixelHeightOf(font), StyleText::kPlain));
    return metrics.height() + std::max(0, metrics.leading());
}

std::int32_t QtTextMeasurer::runWidth(const FontDescr& font, std::uint8_t style,
                                      std::string_view chars) const {
    const QFontMetrics metrics(makeRunFont(font, pixelHeightOf(font), style));
    return metrics.horizontalAdvance(runText(chars, style));
}

} // namespace orbicle
