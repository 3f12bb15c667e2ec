#pragma once

#include "core/model/text_measurer.h"

namespace orbicle {

/// A measurer that needs no fonts: every character is half the font height wide (bold ones
/// a little wider) and a line is the font height plus an eighth. Used headless and in tests,
/// so layouts are the same on every machine.
class FixedTextMeasurer final : public TextMeasurer {
  public:
    TSize measure(const FontDescr& font, const StyleText& text) const override;

    static const FixedTextMeasurer& instance();
};

} // namespace orbicle
