/*
 * Shows and edits a multi-line styled label. A StyledTextBuffer holds the text and the selection.
 * This widget splits the text into lines at carriage returns, measures and paints each style run
 * in a font built for its style byte, and turns keys, mouse presses and the clipboard into buffer
 * edits. A StyleStrip child on the right shows which attributes are on and toggles them when
 * clicked. Every edit path ends in edited(), which repaints both widgets and emits changed. The
 * layout is computed afresh for each paint, key and click.
 */
#include "gui/controls/styled_text_edit.h"

#include "render/qt_font_factory.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <array>
#include <utility>

namespace orbicle {

namespace {

// These are fixed pixel sizes: the margin around the text area, the width reserved on the right
// for the strip, and the pixel height that every run font is built at.
constexpr int kMargin = 4;
constexpr int kStripWidth = 56;
constexpr int kPixelHeight = 16;

struct StripLabel {
    std::uint8_t attribute;
    const char* text;
};
constexpr std::array<StripLabel, 3> kLabels = {
    {{StyleText::kBold, "Bold"}, {StyleText::kItalic, "Italic"}, {StyleText::kSymbol, "Symbol"}}};

QFont stripFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    return font;
}

} // namespace

/// The attribute labels beside the text. It never takes the focus, so a click on it can tell
/// whether the editor had the focus before.
class StyleStrip : public QWidget {
  public:
    explicit StyleStrip(StyledTextEdit& editor) : QWidget(&editor), editor_(editor) {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // Splits the strip's height evenly into one band per label. A height of 72 gives three
    // 24-pixel bands, with Italic covering 24 to 47. An attribute that is not listed gets an empty
    // rectangle.
    QRect labelRect(std::uint8_t attribute) const {
        const int h = height() / int(kLabels.size());
        for (std::size_t i = 0; i < kLabels.size(); ++i)
            if (kLabels[i].attribute == attribute)
                return QRect(0, int(i) * h, width(), h);
        return {};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setFont(stripFont());
        for (const StripLabel& label : kLabels) {
            // Black marks an attribute that is on for the whole selection, or for the typing style
            // when nothing is selected; grey marks one that is off.
            const bool on = editor_.buffer().attributeOn(label.attribute);
            painter.setPen(on ? QColor(Qt::black) : QColor(Qt::gray));
            painter.drawText(labelRect(label.attribute), Qt::AlignCenter,
                             QString::fromLatin1(label.text));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // A press on the strip first gives the editor the focus when it lacked it; that
        // press does nothing more.
        const bool justFocused = std::exchange(editor_.focusedByPress_, false);
        if (!editor_.hasFocus()) {
            editor_.setFocus(Qt::OtherFocusReason);
            return;
        }
        // The exchange clears the flag in every case, so only the press that gave the focus is
        // swallowed and the next press toggles.
        if (justFocused)
            return;
        for (const StripLabel& label : kLabels)
            if (labelRect(label.attribute).contains(event->position().toPoint()))
                editor_.toggleAttribute(label.attribute);
    }

  private:
    StyledTextEdit& editor_;
};

StyledTextEdit::StyledTextEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The strip is a child of the editor, so resizeEvent places it and it is deleted along with
    // the editor.
    strip_ = new StyleStrip(*this);
}

QSize StyledTextEdit::sizeHint() const {
    // Leaves room for four lines of plain text in the base face, plus the top and bottom margins.
    return QSize(320, 4 * lineHeight() + 2 * kMargin);
}

void StyledTextEdit::setStyleText(const StyleText& text) {
    buffer_.setText(text);
    update();
    strip_->update();
}

void StyledTextEdit::setBaseFont(const FontDescr& font) {
    // Only the face is taken from the font; size and style come from kPixelHeight and each run's
    // style byte.
    baseFont_.faceName = font.faceName;
    update();
}

void StyledTextEdit::toggleAttribute(std::uint8_t attribute) {
    buffer_.toggleAttribute(attribute);
    edited();
}

QRect StyledTextEdit::labelRect(std::uint8_t attribute) const {
    return strip_->labelRect(attribute).translated(strip_->pos());
}

void StyledTextEdit::edited() {
    update();
    strip_->update();
    emit changed();
}

int StyledTextEdit::lineHeight() const {
    // Measured in the plain style; runs in every style are drawn on this same line pitch.
    return QFontMetrics(makeRunFont(baseFont_, kPixelHeight, StyleText::kPlain)).height();
}

QRect StyledTextEdit::textRect() const {
    return QRect(kMargin, kMargin, width() - kStripWidth - 2 * kMargin, height() - 2 * kMargin);
}

std::vector<StyledTextEdit::Line> StyledTextEdit::layoutLines() const {
    const StyleText& text = buffer_.text();
    std::vector<Line> lines;
    std::size_t begin = 0;
    const std::size_t n = text.text.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && text.text[i] != '\r')
            continue;
        Line line;
        line.begin = begin;
        line.end = i;
        int x = textRect().left();
        line.x.push_back(x);
        forEachStyleRun(text, begin, i, [&](const StyleRun& styleRun) {
            const QFontMetrics metrics(makeRunFont(baseFont_, kPixelHeight, styleRun.style));
            const QString run = runText(styleRun.chars, styleRun.style);
            // Measures each prefix of the run instead of adding single characters, so the recorded
            // positions match how the whole run is drawn.
            for (qsizetype k = 1; k <= run.size(); ++k)
                line.x.push_back(x + metrics.horizontalAdvance(run.left(k)));
            x += metrics.horizontalAdvance(run);
        });
        lines.push_back(std::move(line));
        begin = i + 1;
    }
    return lines;
}

// Picks the first line whose end is at or past the position, so a position on a '\r' belongs to
// the line that the '\r' ends. Positions beyond every line fall on the last line.
std::size_t StyledTextEdit::lineOf(const std::vector<Line>& lines, std::size_t position) const {
    for (std::size_t l = 0; l < lines.size(); ++l)
        if (position <= lines[l].end)
            return l;
    return lines.empty() ? 0 : lines.size() - 1;
}

QPoint StyledTextEdit::caretPoint(const std::vector<Line>& lines) const {
    const std::size_t l = lineOf(lines, buffer_.caret());
    const Line& line = lines[l];
    return QPoint(line.x[buffer_.caret() - line.begin], textRect().top() + int(l) * lineHeight());
}

std::size_t StyledTextEdit::positionAt(QPoint point) const {
    const std::vector<Line> lines = layoutLines();
    // The row is clamped, so clicks above or below the text land on the first or last line. max(1,
    // ...) avoids dividing by zero.
    const int row = std::clamp((point.y() - textRect().top()) / std::max(1, lineHeight()), 0,
                               int(lines.size()) - 1);
    const Line& line = lines[std::size_t(row)];
    // A point left of the midpoint between two edges goes to the earlier position: with edges at 4
    // and 12, x = 7 picks the first and x = 8 the next.
    for (std::size_t k = 0; k + 1 < line.x.size(); ++k)
        if (point.x() < (line.x[k] + line.x[k + 1]) / 2)
            return line.begin + k;
    return line.end;
}

void StyledTextEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect().adjusted(0, 0, -kStripWidth, 0), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -kStripWidth - 1, -1));
    painter.setClipRect(textRect());

    const StyleText& text = buffer_.text();
    const std::vector<Line> lines = layoutLines();
    const int h = lineHeight();
    const std::size_t selStart = buffer_.selectionStart();
    const std::size_t selEnd = buffer_.selectionEnd();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const int top = textRect().top() + int(l) * h;
        // Selection highlight first, then the runs on top of it.
        const std::size_t a = std::max(selStart, line.begin);
        const std::size_t b = std::min(selEnd, line.end);
        // The highlight and the caret are drawn only while the editor has the focus.
        if (hasFocus() && a < b)
            painter.fillRect(QRect(QPoint(line.x[a - line.begin], top),
                                   QPoint(line.x[b - line.begin] - 1, top + h - 1)),
                             palette().color(QPalette::Highlight).lighter(160));
        forEachStyleRun(text, line.begin, line.end, [&](const StyleRun& run) {
            const QFont font = makeRunFont(baseFont_, kPixelHeight, run.style);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QFontMetrics metrics(font);
            // Each run starts at the x of its first character, and its baseline sits at the line
            // top plus that run font's ascent.
            painter.drawText(QPoint(line.x[run.begin - line.begin], top + metrics.ascent()),
                             runText(run.chars, run.style));
        });
    }
    if (hasFocus()) {
        const QPoint caret = caretPoint(lines);
        painter.setPen(Qt::black);
        painter.drawLine(caret, caret + QPoint(0, h - 1));
    }
}

void StyledTextEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    strip_->setGeometry(width() - kStripWidth, 0, kStripWidth, height());
}

void StyledTextEdit::moveVertically(int delta, bool extend) {
    const std::vector<Line> lines = layoutLines();
    const std::size_t l = lineOf(lines, buffer_.caret());
    // Moving up from the first line or down from the last does nothing.
    const long target = long(l) + delta;
    if (target < 0 || target >= long(lines.size()))
        return;
    const QPoint caret = caretPoint(lines);
    // Aims one pixel into the target line's band at the caret's x, and positionAt picks the
    // nearest character boundary there.
    buffer_.moveCaret(positionAt(QPoint(caret.x(), caret.y() + delta * lineHeight() + 1)), extend);
}

void StyledTextEdit::copySelection() const {
    if (buffer_.hasSelection()) {
        const std::string chars = buffer_.selectedText().text;
        QApplication::clipboard()->setText(
            QString::fromLatin1(chars.data(), qsizetype(chars.size())).replace(u'\r', u'\n'));
    }
}

void StyledTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Handled Control shortcuts return at once. Other Control keys fall through to navigation,
    // where Control sends Home and End to the ends of the whole text.
    if (control) {
        switch (event->key()) {
        case Qt::Key_B:
            toggleAttribute(StyleText::kBold);
            return;
        case Qt::Key_I:
            toggleAttribute(StyleText::kItalic);
            return;
        case Qt::Key_S:
            toggleAttribute(StyleText::kSymbol);
            return;
        case Qt::Key_A:
            buffer_.selectAll();
            edited();
            return;
        case Qt::Key_C:
            copySelection();
            return;
        case Qt::Key_X:
            copySelection();
            // Cut relies on backspace, which deletes the selection, or the character before the
            // caret when nothing is selected.
            buffer_.backspace();
            edited();
            return;
        case Qt::Key_V: {
            const QString pasted = QApplication::clipboard()->text();
            std::string chars;
            // Pasted newlines become '\r'. Characters outside 0x20 to 0xFF, including tabs and
            // '\r' itself, are dropped, and insertText keeps only as many as fit.
            for (QChar c : pasted)
                if (c == u'\n')
                    chars.push_back('\r');
                else if (c.unicode() >= 0x20 && c.unicode() < 0x100)
                    chars.push_back(char(c.unicode()));
            buffer_.insertText(chars);
            edited();
            return;
        }
        default:
            break;
        }
    }
    const std::size_t caret = buffer_.caret();
    const std::size_t length = buffer_.text().text.size();
    const std::vector<Line> lines = layoutLines();
    // The layout is computed before the switch so that Home and End can use the bounds of the
    // caret's line.
    const Line& line = lines[lineOf(lines, caret)];
    switch (event->key()) {
    case Qt::Key_Left:
        buffer_.moveCaret(caret > 0 ? caret - 1 : 0, shift);
        break;
    case Qt::Key_Right:
        buffer_.moveCaret(std::min(caret + 1, length), shift);
        break;
    case Qt::Key_Home:
        buffer_.moveCaret(control ? 0 : line.begin, shift);
        break;
    case Qt::Key_End:
        buffer_.moveCaret(control ? length : line.end, shift);
        break;
    case Qt::Key_Up:
        moveVertically(-1, shift);
        break;
    case Qt::Key_Down:
        moveVertically(1, shift);
        break;
    case Qt::Key_Backspace:
        buffer_.backspace();
        break;
    case Qt::Key_Delete:
        buffer_.deleteForward();
        break;
    // Return and Enter insert a line break into the label and are not passed on.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        buffer_.typeCharacter('\r');
        break;
    default: {
        // Inserts each typed Latin-1 character except control codes and DEL. A key that produces
        // none of these goes to QWidget, which passes the event on.
        const QString typed = event->text();
        bool any = false;
        for (QChar c : typed)
            if (c.unicode() >= 0x20 && c.unicode() < 0x100 && c.unicode() != 0x7F) {
                buffer_.typeCharacter(char(c.unicode()));
                any = true;
            }
        if (!any) {
            QWidget::keyPressEvent(event);
            return;
        }
        break;
    }
    }
    // Every navigation and edit key reaches this point, including ones the buffer refused, so each
    // one repaints and emits changed.
    edited();
}

void StyledTextEdit::mousePressEvent(QMouseEvent* event) {
    // A press on the text clears the focus-by-press flag, so it cannot swallow a later click on
    // the strip.
    focusedByPress_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    buffer_.moveCaret(positionAt(event->position().toPoint()),
                      event->modifiers() & Qt::ShiftModifier);
    edited();
}

void StyledTextEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Dragging with the left button keeps the anchor fixed and moves the caret, extending the
    // selection.
    buffer_.moveCaret(positionAt(event->position().toPoint()), true);
    edited();
}

void StyledTextEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Remembers that a mouse press gave the focus; the strip reads this to ignore that same press.
    focusedByPress_ = event->reason() == Qt::MouseFocusReason;
    update();
}

void StyledTextEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace orbicle
