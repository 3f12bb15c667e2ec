#pragma once

#include "core/model/text_measurer.h"

namespace orbicle {

/// Measures labels with Qt's fonts. The font's pixel height equals the map-unit height asked
/// for (twice the size in tenths of a point), so pixel metrics are map units. Needs a
/// QGuiApplication.
class QtTextMeasurer final : public TextMeasurer {
  public:
    TSize measure(const FontDescr& font, const StyleText& text) const override;

    /// Line height of the base font: its height plus its external leading.
    static int lineHeight(const FontDescr& font);
    /// Width of one line of the text (no carriage returns in it), run by run.
    static int lineWidth(const FontDescr& font, const StyleText& text, std::size_t begin,
                         std::size_t end);
};

} // namespace orbicle
