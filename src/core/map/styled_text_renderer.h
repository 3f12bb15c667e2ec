#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/style_text.h"

#include <cstdint>

namespace orbicle {

class Canvas;
class TextMeasurer;

/// Draws a styled text inside a label box. A carriage return starts a new line; lines are one
/// line height apart from the box's top. Each line is placed inside the box narrowed by an
/// eighth of the line height on both sides: at its left (alignment 0), flush right (2) or
/// centred (6); any other alignment counts as left. Runs of equal style are drawn left to right
/// and advance by their measured width, so drawing matches the measured box.
void drawStyledText(Canvas& canvas, const TextMeasurer& measurer, const FontDescr& font,
                    const StyleText& text, const Rect& box, std::uint16_t alignment);

} // namespace orbicle
