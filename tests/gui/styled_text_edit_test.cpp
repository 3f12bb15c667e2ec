/*
 * Tests a styled text buffer and the editor widget built on it. The buffer keeps a text with one
 * style byte per character, a caret and selection set through moveCaret, and typing attributes;
 * toggleAttribute works on the selection when there is one and on the typing attributes otherwise,
 * and the text is held to 255 characters. The widget turns key presses (Ctrl+B, Ctrl+S, Ctrl+I,
 * Return, Backspace) and clicks on its strip of style labels into those buffer calls. The widget
 * tests need their window shown and active so that focus moves as it would for a user.
 */
#include "gui/controls/styled_text_buffer.h"
#include "gui/controls/styled_text_edit.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Style bytes are bit flags, and styled ORs P into each one, so a case that gives 0 reads back as
// plain.
constexpr std::uint8_t P = StyleText::kPlain;
constexpr std::uint8_t B = StyleText::kBold;
constexpr std::uint8_t I = StyleText::kItalic;
constexpr std::uint8_t S = StyleText::kSymbol;

// Pairs each character with one style byte, so styles needs one entry per character of text.
StyleText styled(const std::string& text, std::initializer_list<std::uint8_t> styles) {
    std::string bytes;
    for (std::uint8_t s : styles)
        bytes.push_back(char(P | s));
    return StyleText(text, bytes);
}

std::vector<std::uint8_t> stylesOf(const StyleText& text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.text.size(); ++i)
        out.push_back(text.styleAt(i));
    return out;
}

// One row: the styles of "abc" before, the caret positions from and to that make the selection,
// the attribute toggled, and the styles expected after.
struct ToggleCase {
    const char* name;
    std::initializer_list<std::uint8_t> before;
    std::size_t from, to;
    std::uint8_t attribute;
    std::vector<std::uint8_t> after;
};

TEST(StyledTextBuffer, ToggleClearsWhenAllSelectedHaveItAndSetsOtherwise) {
    // In "other bits kept" all three characters have S, so S is cleared and B stays; in "reverse
    // selection" 2 to 0 selects the first two, both italic, so italic is cleared and the third
    // stays plain.
    const ToggleCase cases[] = {
        {"all bold -> cleared", {B, B, B}, 0, 3, B, {P, P, P}},
        {"some bold -> all set", {B, 0, B}, 0, 3, B, {P | B, P | B, P | B}},
        {"none -> set on selection only", {0, 0, 0}, 1, 2, I, {P, P | I, P}},
        {"other bits kept", {B | S, S, S}, 0, 3, S, {P | B, P, P}},
        {"reverse selection", {I, I, 0}, 2, 0, I, {P, P, P}},
    };
    for (const ToggleCase& c : cases) {
        StyledTextBuffer buffer;
        buffer.setText(styled("abc", c.before));
        // false places the caret and drops any selection, and true then extends the selection to
        // the second position.
        buffer.moveCaret(c.from, false);
        buffer.moveCaret(c.to, true);
        buffer.toggleAttribute(c.attribute);
        EXPECT_EQ(stylesOf(buffer.text()), c.after) << c.name;
    }
}

TEST(StyledTextBuffer, WithoutSelectionToggleSwitchesTheTypingAttributes) {
    StyledTextBuffer buffer;
    buffer.setText(StyleText("ab"));
    EXPECT_FALSE(buffer.attributeOn(B));
    buffer.toggleAttribute(B);
    EXPECT_TRUE(buffer.attributeOn(B));
    EXPECT_EQ(stylesOf(buffer.text()), (std::vector<std::uint8_t>{P, P})) << "text untouched";
    // The 'c' takes bold from the typing attributes; turning bold off and symbol on makes the
    // following 'a' symbol only.
    buffer.typeCharacter('c');
    buffer.toggleAttribute(B);
    buffer.toggleAttribute(S);
    buffer.typeCharacter('a');
    EXPECT_EQ(buffer.text().text, "abca");
    EXPECT_EQ(stylesOf(buffer.text()), (std::vector<std::uint8_t>{P, P, P | B, P | S}));
}

TEST(StyledTextBuffer, TypingReplacesTheSelectionAndStopsAt255Characters) {
    StyledTextBuffer buffer;
    // 254 characters leave room for exactly one more.
    buffer.setText(StyleText(std::string(254, 'x')));
    EXPECT_TRUE(buffer.typeCharacter('y'));
    EXPECT_EQ(buffer.text().text.size(), 255u);
    EXPECT_FALSE(buffer.typeCharacter('z'));
    EXPECT_EQ(buffer.text().text.size(), 255u);
    EXPECT_EQ(buffer.insertText("more"), 0u);

    // Replacing a selection stays within the limit.
    buffer.moveCaret(0, false);
    // Selecting the first 3 of 255 and typing one character leaves 255 - 3 + 1 = 253.
    buffer.moveCaret(3, true);
    EXPECT_TRUE(buffer.typeCharacter('q'));
    EXPECT_EQ(buffer.text().text.size(), 253u);
    EXPECT_EQ(buffer.text().text.substr(0, 2), "qx");

    // A longer text given to the editor is cut to the limit.
    buffer.setText(StyleText(std::string(300, 'x')));
    EXPECT_EQ(buffer.text().text.size(), 255u);
    EXPECT_EQ(buffer.text().styles.size(), 255u);
}

TEST(StyledTextBuffer, BackspaceDeletesSelectionOrThePreviousCharacter) {
    StyledTextBuffer buffer;
    buffer.setText(styled("abcd", {0, B, 0, 0}));
    // The caret sits after "ab", so backspace removes the bold 'b' and every character left is
    // plain.
    buffer.moveCaret(2, false);
    EXPECT_TRUE(buffer.backspace());
    EXPECT_EQ(buffer.text().text, "acd");
    EXPECT_EQ(stylesOf(buffer.text()), (std::vector<std::uint8_t>{P, P, P}));
    buffer.moveCaret(1, false);
    // Selecting 1 to 3 covers "cd", and deleting it leaves "a".
    buffer.moveCaret(3, true);
    EXPECT_TRUE(buffer.backspace());
    EXPECT_EQ(buffer.text().text, "a");
    buffer.moveCaret(0, false);
    // With the caret at 0 nothing comes before it, so backspace reports that it did nothing.
    EXPECT_FALSE(buffer.backspace());
}

class StyledTextEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 200);
        editor = new StyledTextEdit(&window);
        editor->setGeometry(10, 10, 380, 100);
        // A second focusable widget lets the strip test take the focus away from the editor.
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(10, 120, 50, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    StyledTextEdit* editor = nullptr;
    QWidget* other = nullptr;
};

TEST_F(StyledTextEditTest, KeysTypeStyledRunsAndLineBreaks) {
    editor->setFocus();
    QTest::keyClicks(editor, "ab");
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(editor, "c");
    // Return stores a carriage return styled with the typing attributes, here bold; the 'd' typed
    // later is removed by Backspace, so the 'e' carries bold, symbol and italic.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClicks(editor, "d");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "e");
    const StyleText text = editor->styleText();
    EXPECT_EQ(text.text, "abc\re");
    EXPECT_EQ(stylesOf(text), (std::vector<std::uint8_t>{P, P, P | B, P | B, P | B | S | I}));
}

TEST_F(StyledTextEditTest, StripLabelTogglesOnlyWhileTheEditorHasTheFocus) {
    editor->setStyleText(StyleText("abc"));
    editor->buffer().selectAll();
    QWidget* strip = editor->childAt(editor->labelRect(StyleText::kItalic).center());
    ASSERT_NE(strip, nullptr);
    // The click needs a position in the strip's own coordinates, so the label's centre is mapped
    // from the editor.
    const QPoint onItalic = strip->mapFrom(editor, editor->labelRect(StyleText::kItalic).center());

    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    // While another widget has the focus, the first click only moves the focus into the editor.
    QTest::mouseClick(strip, Qt::LeftButton, {}, onItalic);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_FALSE(editor->buffer().attributeOn(StyleText::kItalic)) << "the first click focuses";

    // With the editor focused and all three characters selected, this click sets italic on the
    // whole selection.
    QTest::mouseClick(strip, Qt::LeftButton, {}, onItalic);
    EXPECT_TRUE(editor->buffer().attributeOn(StyleText::kItalic));
    EXPECT_EQ(stylesOf(editor->styleText()), (std::vector<std::uint8_t>{P | I, P | I, P | I}));
}

} // namespace
} // namespace orbicle
