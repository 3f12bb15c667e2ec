/*
 * Prepares map texts for drawing. It measures how far a title or size label has moved from its
 * default spot, wraps or shortens styled text to a width, bounds font sizes and text lengths, and
 * groups the digits of a size. StyleText keeps one style byte per character, so every helper that
 * builds text adds or removes a character and its style together. Coordinates read from files are
 * clamped before any arithmetic is done on them.
 */
#include "core/map/map_texts.h"

#include "core/model/sequence_data.h"
#include "core/model/stored_geometry/map_frame.h"
#include "core/model/text_measurer.h"
#include "core/model/text_object.h"

#include <algorithm>
#include <cstdlib>

namespace orbicle {

namespace {

// Horizontal distance from the centre to the box's middle: half of (left + right - 2x), rounded by
// floorHalf. A box from 100 to 300 with x = 150 gives 50.
std::int32_t centreOffset(const Rect& box, Point center) {
    return floorHalf(box.left + box.right - 2 * center.x);
}

/// Offsets of a unit or two come from rounding by other writers, not from the user.
Point movedBy(std::int32_t dx, std::int32_t dy) {
    // Components within ±2 count as zero: dx = 2 gives 0, and dx = 3 stays 3.
    constexpr std::int32_t kRounding = 2;
    return {std::abs(dx) <= kRounding ? 0 : dx, std::abs(dy) <= kRounding ? 0 : dy};
}

void appendChar(StyleText& to, const StyleText& from, std::size_t i) {
    to.text += from.text[i];
    to.styles += char(from.styleAt(i));
}

// Stops at the end of the text, so a count past it returns the whole text.
StyleText prefix(const StyleText& text, std::size_t count) {
    StyleText head;
    for (std::size_t k = 0; k < count && k < text.text.size(); ++k)
        appendChar(head, text, k);
    return head;
}

StyleText suffix(const StyleText& text, std::size_t from) {
    StyleText tail;
    for (std::size_t k = from; k < text.text.size(); ++k)
        appendChar(tail, text, k);
    return tail;
}

} // namespace

Rect saneBox(const Rect& box) {
    return {clampCoordinate(box.left), clampCoordinate(box.top), clampCoordinate(box.right),
            clampCoordinate(box.bottom)};
}

Point sanePoint(Point point) {
    return {clampCoordinate(point.x), clampCoordinate(point.y)};
}

Point titleOffset(const TextObject& title, Point storedCenter) {
    const Rect box = saneBox(title.bounds);
    const Point center = sanePoint(storedCenter);
    // The title's home position has its top two box heights above the centre, and the vertical
    // offset is measured from there.
    return movedBy(centreOffset(box, center), box.top - (center.y - 2 * box.height()));
}

Point sizeOffset(const TextObject& size, Point storedCenter) {
    const Rect box = saneBox(size.bounds);
    const Point center = sanePoint(storedCenter);
    // Below the title, or on the centre when the plasmid had no title: the nearer counts.
    const std::int32_t below = box.top - (center.y + box.height());
    // Integer halving: a height of 41 puts this home top 20 units above the centre.
    const std::int32_t centred = box.top - (center.y - box.height() / 2);
    // On a tie, the below-title home is chosen.
    return movedBy(centreOffset(box, center),
                   std::abs(below) <= std::abs(centred) ? below : centred);
}

StyleText wrapText(const StyleText& text, const FontDescr& font, const TextMeasurer& measurer,
                   std::int32_t maxWidth) {
    StyleText wrapped;
    StyleText line;
    const auto widthOf = [&](const StyleText& t) {
        return measurer.lineWidth(font, t, 0, t.text.size());
    };
    const auto endLine = [&]() {
        // Trailing spaces are dropped, and each line after the first is preceded by a plain-styled
        // '\r', so the result never starts with a separator.
        while (!line.text.empty() && line.text.back() == ' ') {
            line.text.pop_back();
            line.styles.pop_back();
        }
        if (!wrapped.text.empty()) {
            wrapped.text += '\r';
            wrapped.styles += char(StyleText::kPlain);
        }
        wrapped.text += line.text;
        wrapped.styles += line.styles;
        line = StyleText();
    };
    std::size_t i = 0;
    const std::size_t n = text.text.size();
    while (i < n) {
        if (text.text[i] == '\r') {
            endLine();
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && text.text[end] != ' ' && text.text[end] != '\r')
            ++end;
        StyleText word;
        for (std::size_t k = i; k < end; ++k)
            appendChar(word, text, k);
        StyleText candidate = line;
        candidate.text += word.text;
        candidate.styles += word.styles;
        // An empty line always takes the word, even one that is too wide, so the loop below can
        // split it.
        if (line.text.empty() || widthOf(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            endLine();
            line = word;
        }
        // A word wider than a line is broken where it reaches the edge.
        while (line.text.size() > 1 && widthOf(line) > maxWidth) {
            std::size_t keep = 1;
            // Grows the kept head one character at a time while it fits. At least one character is
            // kept, so each split makes progress.
            while (keep < line.text.size() && widthOf(prefix(line, keep + 1)) <= maxWidth)
                ++keep;
            StyleText rest = suffix(line, keep);
            line = prefix(line, keep);
            endLine();
            line = std::move(rest);
        }
        i = end;
        // Spaces are kept only after a word already on the line, so a new line starts without
        // leading spaces. endLine trims the trailing ones.
        while (i < n && text.text[i] == ' ') {
            if (!line.text.empty())
                appendChar(line, text, i);
            ++i;
        }
    }
    // A final empty line is written only when nothing was written before, so empty input returns
    // empty text.
    if (!line.text.empty() || wrapped.text.empty())
        endLine();
    return wrapped;
}

StyleText shortenedText(const StyleText& text, const FontDescr& font, const TextMeasurer& measurer,
                        std::int32_t maxWidth) {
    // Text that already fits is returned unchanged, without an ellipsis.
    if (measurer.measure(font, text).cx <= maxWidth)
        return text;
    // The longest head that still fits with the ellipsis, found by halving.
    std::size_t low = 0;
    std::size_t high = text.text.size();
    const auto withEllipsis = [&text](std::size_t count) {
        StyleText cut = prefix(text, count);
        while (!cut.text.empty() && cut.text.back() == ' ') {
            cut.text.pop_back();
            cut.styles.pop_back();
        }
        cut.text += "...";
        cut.styles.append(3, char(StyleText::kPlain));
        return cut;
    };
    while (low < high) {
        // Rounding the middle up lets low = middle always move the bounds: with low 0 and high 1,
        // it tries 1.
        const std::size_t middle = (low + high + 1) / 2;
        if (measurer.measure(font, withEllipsis(middle)).cx <= maxWidth)
            low = middle;
        else
            high = middle - 1;
    }
    // At least one character is kept before the ellipsis, even when no head fits.
    return withEllipsis(std::max<std::size_t>(low, 1));
}

FontDescr drawableFont(FontDescr font) {
    constexpr std::int32_t kSmallest = 20; // tenths of a point
    constexpr std::int32_t kLargest = 1440;
    font.size = std::clamp(font.size, kSmallest, kLargest);
    return font;
}

StyleText drawableText(const TextObject& object, std::size_t maxChars) {
    StyleText text = object.displayText();
    if (text.text.size() > maxChars) {
        // Styles are cut only when they are longer than the text; a shorter style string stays as
        // it is.
        text.text.resize(maxChars);
        text.styles.resize(std::min(text.styles.size(), maxChars));
    }
    return text;
}

std::string withDigitGroups(const std::string& number) {
    const bool digits = !number.empty() && std::all_of(number.begin(), number.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return number;
    std::string grouped;
    for (std::size_t i = 0; i < number.size(); ++i) {
        // A comma goes before each index whose remaining digit count is a multiple of three:
        // "154478" gets one before index 3.
        if (i > 0 && (number.size() - i) % 3 == 0)
            grouped += ',';
        grouped += number[i];
    }
    return grouped;
}

StyleText drawableSizeText(const TextObject& object) {
    const StyleText text = drawableText(object);
    const std::size_t space = text.text.find(' ');
    // Only a number followed by exactly " bp" after the first space is grouped.
    if (space == std::string::npos || text.text.substr(space) != " bp")
        return text;
    const std::string grouped = withDigitGroups(text.text.substr(0, space));
    // Equal lengths mean no comma was added (three digits or fewer, or not all digits), so the
    // text is returned as it is.
    if (grouped.size() == space)
        return text;
    // The grouped number takes the style of the number's first digit.
    return {grouped + " bp", std::string(grouped.size(), char(text.styleAt(0))) +
                                 std::string(3, char(text.styleAt(space)))};
}

StyleText boldText(StyleText text) {
    // Missing styles are padded with kPlain before the bold bit is OR-ed in, so existing style
    // flags are kept.
    text.styles.resize(text.text.size(), char(StyleText::kPlain));
    for (char& style : text.styles)
        style = char(std::uint8_t(style) | StyleText::kBold);
    return text;
}

} // namespace orbicle
