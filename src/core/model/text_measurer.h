#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/style_text.h"

namespace orbicle {

/// Measures a styled label in map units. The font is drawn with a height of 2 x `size` map
/// units; the measured width is the widest line plus a quarter of the line height, the measured
/// height is the number of lines times the line height. A carriage return starts a new line.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TSize measure(const FontDescr& font, const StyleText& text) const = 0;
};

} // namespace orbicle
