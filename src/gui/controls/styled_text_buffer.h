#pragma once

#include "core/model/style_text.h"

#include <cstddef>
#include <cstdint>

namespace orbicle {

/// The editing state of a styled label: the text with its style bytes, the caret, the
/// selection anchor and the attributes newly typed characters get. Every change keeps the
/// text within `kMaxLength` characters.
class StyledTextBuffer {
  public:
    static constexpr std::size_t kMaxLength = 255;
    static constexpr std::uint8_t kAttributes =
        StyleText::kBold | StyleText::kItalic | StyleText::kSymbol;

    const StyleText& text() const { return text_; }
    /// Replaces the text (cut to the limit, every style byte marked as a style byte); the caret
    /// goes to the end with nothing selected and plain typing attributes.
    void setText(const StyleText& text);

    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    /// Moves the caret; with `extend` the anchor stays, otherwise the selection collapses.
    /// The typing attributes follow the character before the caret.
    void moveCaret(std::size_t position, bool extend);
    void selectAll();

    /// The style byte newly typed characters get (bit 7 always set).
    std::uint8_t typingStyle() const { return typingStyle_; }
    /// Whether an attribute shows as on: set on every selected character, or, without a
    /// selection, on for newly typed characters.
    bool attributeOn(std::uint8_t attribute) const;
    /// Clears the attribute on every selected character when all have it and sets it on all
    /// otherwise; without a selection switches it for newly typed characters.
    void toggleAttribute(std::uint8_t attribute);

    /// Replaces the selection by the character, styled with the typing attributes. Refused
    /// (false, nothing changes) when the text would grow beyond the limit.
    bool typeCharacter(char c);
    /// Inserts plain characters in the typing style, as many as the limit allows; returns how
    /// many went in.
    std::size_t insertText(const std::string& chars);
    /// Deletes the selection, or else the character before the caret.
    bool backspace();
    /// Deletes the selection, or else the character after the caret.
    bool deleteForward();
    /// The selected text with its styles.
    StyleText selectedText() const;

  private:
    void removeSelection();
    void followCaretStyle();

    StyleText text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::uint8_t typingStyle_ = StyleText::kPlain;
};

} // namespace orbicle
