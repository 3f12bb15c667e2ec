#pragma once

#include "core/model/font_descr.h"
#include "core/model/style_text.h"
#include "gui/controls/styled_text_buffer.h"

#include <QWidget>
#include <vector>

namespace orbicle {

/// Edits a label with bold, italic and symbol runs. The runs are drawn with the fonts the map
/// uses. A strip at the right shows "Bold", "Italic" and "Symbol", black when the attribute is
/// on (see `StyledTextBuffer::attributeOn`) and grey otherwise; clicking a label toggles it
/// while the editor has the focus and otherwise only gives the editor the focus. Ctrl+B,
/// Ctrl+I and Ctrl+S toggle too. Return types a line break (a carriage return in the text).
class StyledTextEdit : public QWidget {
    Q_OBJECT
  public:
    explicit StyledTextEdit(QWidget* parent = nullptr);

    StyleText styleText() const { return buffer_.text(); }
    void setStyleText(const StyleText& text);
    /// The face the runs are drawn in (the size stays the editor's own).
    void setBaseFont(const FontDescr& font);

    StyledTextBuffer& buffer() { return buffer_; }
    const StyledTextBuffer& buffer() const { return buffer_; }
    void toggleAttribute(std::uint8_t attribute);
    /// The strip's label area of an attribute, in this widget's coordinates.
    QRect labelRect(std::uint8_t attribute) const;

    QSize sizeHint() const override;

  signals:
    void changed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0; ///< one past the last character, before any line break
        std::vector<int> x;  ///< x of every caret place begin .. end
    };
    std::vector<Line> layoutLines() const;
    int lineHeight() const;
    QRect textRect() const;
    std::size_t positionAt(QPoint point) const;
    QPoint caretPoint(const std::vector<Line>& lines) const;
    std::size_t lineOf(const std::vector<Line>& lines, std::size_t position) const;
    void moveVertically(int delta, bool extend);
    void copySelection() const;
    void edited();

    StyledTextBuffer buffer_;
    FontDescr baseFont_;
    /// Set when a mouse press gave the editor the focus; the press that follows consumes it.
    bool focusedByPress_ = false;
    class StyleStrip* strip_ = nullptr;
    friend class StyleStrip;
};

} // namespace orbicle
