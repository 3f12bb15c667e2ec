/*
 * Implements TextObject's copying, description and box sizing. displayText appends the number
 * suffix in plain style, and both bounds methods measure that displayed text, so a subclass's
 * suffix widens the box.
 */
#include "core/model/text_object.h"

#include "core/model/string_format.h"
#include "core/model/text_measurer.h"

namespace orbicle {

std::unique_ptr<ObjectBase> TextObject::clone() const {
    return std::make_unique<TextObject>(*this);
}

std::string TextObject::describe() const {
    return formatString("Text \"%s\"", text.text.c_str());
}

StyleText TextObject::displayText() const {
    const std::string suffix = getNumberSuffix();
    if (suffix.empty())
        return text;
    StyleText shown = text;
    // Makes styles exactly one byte per character first, so the plain bytes appended below line up
    // with the suffix characters.
    shown.styles.resize(shown.text.size(), char(StyleText::kPlain));
    shown.text += suffix;
    shown.styles.append(suffix.size(), char(StyleText::kPlain));
    return shown;
}

void TextObject::measureBounds(const TextMeasurer& measurer) {
    const Size size = measurer.measure(font, displayText());
    bounds.right = bounds.left + size.cx;
    bounds.bottom = bounds.top + size.cy;
}

void TextObject::reanchorBounds(const TextMeasurer& measurer) {
    const Rect before = bounds;
    const Size size = measurer.measure(font, displayText());
    switch (alignment) {
    case kAlignRight:
        bounds.left = before.right - size.cx;
        break;
    case kAlignCenter:
        // Keeps the old centre: a box from 100 to 300 measured at 80 wide becomes 160 to 240. Left
        // alignment and any unlisted code keep the left edge.
        bounds.left = (before.left + before.right) / 2 - size.cx / 2;
        break;
    default:
        break;
    }
    bounds.right = bounds.left + size.cx;
    bounds.bottom = bounds.top + size.cy;
}

} // namespace orbicle
