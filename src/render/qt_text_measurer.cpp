/*
 * Measures label text with the same font construction and text conversion the Qt canvas draws
 * with, so measured sizes agree with what is drawn.
 */
#include "render/qt_text_measurer.h"

#include "render/qt_font_factory.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace orbicle {

// Lines are measured in the plain style. The leading is clamped at zero because QFontMetrics may
// report a negative leading, which would make lines overlap.
std::int32_t QtTextMeasurer::lineHeight(const FontDescr& font) const {
    const QFontMetrics metrics(makeRunFont(font, labelPixelHeight(font), StyleText::kPlain));
    return metrics.height() + std::max(0, metrics.leading());
}

// The width is measured on the converted text, so a symbol-style run is measured as the characters
// it is drawn as.
std::int32_t QtTextMeasurer::runWidth(const FontDescr& font, std::uint8_t style,
                                      std::string_view chars) const {
    const QFontMetrics metrics(makeRunFont(font, labelPixelHeight(font), style));
    return metrics.horizontalAdvance(runText(chars, style));
}

} // namespace orbicle
