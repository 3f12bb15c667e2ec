#pragma once

#include "core/model/text_measurer.h"

namespace orbicle {

/// A measurer that needs no fonts: a character is half the font height wide (bold ones an
/// eighth wider) and a line is the font height plus an eighth. Used headless and in tests,
/// so layouts come out the same on every machine.
class FixedTextMeasurer final : public TextMeasurer {
  public:
    std::int32_t lineHeight(const FontDescr& font) const override;
    std::int32_t runWidth(const FontDescr& font, std::uint8_t style,
                          std::string_view chars) const override;

    static const FixedTextMeasurer& instance();
};

} // namespace orbicle
