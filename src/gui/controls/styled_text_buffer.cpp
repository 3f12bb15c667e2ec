/*
 * Keeps a styled string with one style byte per character. Caret and anchor positions span the
 * selection, and a typing style is given to inserted characters. Each edit checks the length cap
 * before removeSelection runs, so a refused edit changes nothing. After an edit, caret and anchor
 * collapse just past the change. Moving the caret derives the typing style again from the
 * neighbouring text.
 */
#include "gui/controls/styled_text_buffer.h"

#include <algorithm>

namespace orbicle {

void StyledTextBuffer::setText(const StyleText& text) {
    text_.text = text.text.substr(0, kMaxLength);
    text_.styles.assign(text_.text.size(), char(StyleText::kPlain));
    for (std::size_t i = 0; i < text_.text.size(); ++i)
        text_.styles[i] = char(text.styleAt(i) | StyleText::kPlain);
    caret_ = anchor_ = text_.text.size();
    typingStyle_ = StyleText::kPlain;
}

void StyledTextBuffer::moveCaret(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.text.size());
    if (!extend)
        anchor_ = caret_;
    followCaretStyle();
}

void StyledTextBuffer::selectAll() {
    anchor_ = 0;
    caret_ = text_.text.size();
}

// Takes the style of the character just before the selection start, or of the first character when
// the selection starts at 0. On empty text the typing style is left as it was.
void StyledTextBuffer::followCaretStyle() {
    const std::size_t at = selectionStart();
    if (at > 0)
        typingStyle_ = text_.styleAt(at - 1);
    else if (!text_.text.empty())
        typingStyle_ = text_.styleAt(0);
}

bool StyledTextBuffer::attributeOn(std::uint8_t attribute) const {
    if (!hasSelection())
        return (typingStyle_ & attribute) != 0;
    for (std::size_t i = selectionStart(); i < selectionEnd(); ++i)
        if ((text_.styleAt(i) & attribute) == 0)
            return false;
    return true;
}

void StyledTextBuffer::toggleAttribute(std::uint8_t attribute) {
    attribute &= kAttributes;
    if (!hasSelection()) {
        typingStyle_ = std::uint8_t(typingStyle_ ^ attribute);
        return;
    }
    // This is decided once for the whole selection, so a selection where only some characters have
    // the attribute gets it set on all of them rather than flipped per character.
    const bool clear = attributeOn(attribute);
    for (std::size_t i = selectionStart(); i < selectionEnd(); ++i) {
        const auto style = std::uint8_t(text_.styles[i]);
        text_.styles[i] = char(clear ? (style & ~attribute) : (style | attribute));
    }
}

void StyledTextBuffer::removeSelection() {
    const std::size_t start = selectionStart();
    const std::size_t count = selectionEnd() - start;
    text_.text.erase(start, count);
    text_.styles.erase(start, count);
    caret_ = anchor_ = start;
}

bool StyledTextBuffer::typeCharacter(char c) {
    // Counts the length after the selection is removed: with 255 characters and 3 selected, 252
    // remain, so typing is allowed.
    const std::size_t remaining = text_.text.size() - (selectionEnd() - selectionStart());
    if (remaining >= kMaxLength)
        return false;
    removeSelection();
    text_.text.insert(caret_, 1, c);
    text_.styles.insert(caret_, 1, char(typingStyle_));
    caret_ = anchor_ = caret_ + 1;
    return true;
}

std::size_t StyledTextBuffer::insertText(const std::string& chars) {
    const std::size_t remaining = text_.text.size() - (selectionEnd() - selectionStart());
    // With 250 characters and nothing selected, room is 5, so a 9-character paste inserts only its
    // first 5.
    const std::size_t room = remaining >= kMaxLength ? 0 : kMaxLength - remaining;
    const std::size_t count = std::min(room, chars.size());
    if (count == 0)
        return 0;
    removeSelection();
    text_.text.insert(caret_, chars, 0, count);
    text_.styles.insert(caret_, count, char(typingStyle_));
    caret_ = anchor_ = caret_ + count;
    return count;
}

bool StyledTextBuffer::backspace() {
    if (hasSelection()) {
        removeSelection();
        return true;
    }
    if (caret_ == 0)
        return false;
    // Makes a one-character selection so that deletion goes through removeSelection.
    anchor_ = caret_ - 1;
    removeSelection();
    return true;
}

bool StyledTextBuffer::deleteForward() {
    if (hasSelection()) {
        removeSelection();
        return true;
    }
    if (caret_ >= text_.text.size())
        return false;
    anchor_ = caret_ + 1;
    removeSelection();
    return true;
}

StyleText StyledTextBuffer::selectedText() const {
    const std::size_t start = selectionStart();
    const std::size_t count = selectionEnd() - start;
    return StyleText(text_.text.substr(start, count), text_.styles.substr(start, count));
}

} // namespace orbicle
