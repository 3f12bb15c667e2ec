#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/map_text_objects.h"
#include "core/model/style_text.h"

#include <cstdint>
#include <string>

namespace orbicle {

class TextMeasurer;
class TextObject;

/// How far a title or size text was moved from where the plasmid first put it (centred on the
/// map centre, the title above and the size text below or on it), in stored map units:
/// (0, 0) while it is there, give or take the two units other writers may round by.
Point titleOffset(const TextObject& title, Point center);
Point sizeOffset(const TextObject& size, Point center);

/// A box or point read from a file, kept within the coordinates a map can have, so sums and
/// differences of them cannot overflow.
Rect saneBox(const Rect& box);
Point sanePoint(Point point);

/// The text broken into lines ('\r') no wider than `maxWidth`: at spaces, and inside a word
/// only where the word alone is wider than a line.
StyleText wrapText(const StyleText& text, const FontDescr& font, const TextMeasurer& measurer,
                   std::int32_t maxWidth);

/// The text cut to at most `maxWidth` (wide), ending in "..." where it was cut.
StyleText shortenedText(const StyleText& text, const FontDescr& font, const TextMeasurer& measurer,
                        std::int32_t maxWidth);

/// A font as a map draws it: its size kept between 2 and 144 points, so a damaged file cannot
/// ask for text larger than any page.
FontDescr drawableFont(FontDescr font);
/// The text an object shows, at most `maxChars` characters (a map shows no longer names).
StyleText drawableText(const TextObject& object, std::size_t maxChars = 256);

/// A whole number's digits grouped in threes with commas, as biologists write sizes
/// ("154478" gives "154,478"); any other text as it is.
std::string withDigitGroups(const std::string& number);

/// The size text ("154478 bp") as it is drawn, its number grouped ("154,478 bp"); any other
/// text as drawableText gives it.
StyleText drawableSizeText(const TextObject& object);

/// The text with every character bold.
StyleText boldText(StyleText text);

} // namespace orbicle
