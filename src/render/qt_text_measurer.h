#pragma once

#include "core/model/text_measurer.h"

namespace orbicle {

/// Measures labels with Qt's fonts at a pixel height equal to the map-unit height asked for,
/// so pixel metrics are map units. Needs a QGuiApplication.
class QtTextMeasurer final : public TextMeasurer {
  public:
    std::int32_t lineHeight(const FontDescr& font) const override;
    std::int32_t runWidth(const FontDescr& font, std::uint8_t style,
                          std::string_view chars) const override;
};

} // namespace orbicle
