#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/style_text.h"

#include <cstdint>
#include <string_view>

namespace orbicle {

/// Measures styled labels in map units. Fonts are taken at a pixel height of 2 x `size` (the
/// size is in tenths of a point, map units are twips), so pixel metrics are map units.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;

    /// Height of one line of the base font: its height plus its external leading.
    virtual std::int32_t lineHeight(const FontDescr& font) const = 0;
    /// Advance width of a run of characters drawn in one style (a StyleText style byte).
    virtual std::int32_t runWidth(const FontDescr& font, std::uint8_t style,
                                  std::string_view chars) const = 0;

    /// Width of one line (no carriage returns in [begin, end)), run by run.
    std::int32_t lineWidth(const FontDescr& font, const StyleText& text, std::size_t begin,
                           std::size_t end) const;
    /// Size of the label box: the widest line plus a quarter of the line height, by the number
    /// of lines times the line height. A carriage return starts a new line.
    Size measure(const FontDescr& font, const StyleText& text) const;
};

} // namespace orbicle
