#pragma once

#include "core/model/font_descr.h"
#include "core/model/object_base.h"
#include "core/model/style_text.h"

#include <cstdint>

namespace orbicle {

class TextMeasurer;

/// Text alignment codes, as the map stores them.
enum TextAlignment : std::uint16_t { kAlignLeft = 0, kAlignRight = 2, kAlignCenter = 6 };

/// Free styled text on the map.
class TextObject : public ObjectBase {
  public:
    TextObject() = default;
    explicit TextObject(StyleText styledText, FontDescr baseFont = {})
        : text(std::move(styledText)), font(std::move(baseFont)) {}

    std::unique_ptr<ObjectBase> clone() const override;
    ObjectKind kind() const override { return ObjectKind::Text; }
    std::string describe() const override;
    bool isText() const override { return true; }

    /// The plain characters of the text.
    const std::string& getLabel() const { return text.text; }
    /// What is appended to the label when it is drawn.
    virtual std::string getNumberSuffix() const { return {}; }
    /// The label as drawn: the text followed by the number suffix, with plain style there.
    StyleText displayText() const;

    /// Gives the box the measured size of the displayed text, keeping its left and top.
    void measureBounds(const TextMeasurer& measurer);
    /// Re-measures and keeps the edge the alignment names: left (0), right (2), centre (6).
    void reanchorBounds(const TextMeasurer& measurer);

    StyleText text;
    FontDescr font;
    std::uint16_t alignment = kAlignCenter;
};

} // namespace orbicle
