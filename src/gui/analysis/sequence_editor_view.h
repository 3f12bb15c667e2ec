#pragma once

#include "core/sequence/motif_hit_list.h"
#include "gui/app/document_view.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

class SequenceData;

/// The sequence editor: the plasmid's top strand 50 bases a line, with a caret, a selection
/// made with the mouse or Shift and the cursor keys, typing and deleting of bases, clipboard
/// copy and paste and a pattern search. Every change goes through the plasmid's sequence
/// operations, which also move the map objects. While it has the focus it can keep the
/// document's other views from updating until it loses the focus.
class SequenceEditorView : public QAbstractScrollArea, public DocumentView {
    Q_OBJECT
  public:
    explicit SequenceEditorView(PlasmidDocument& document, QWidget* parent = nullptr);
    ~SequenceEditorView() override;

    // DocumentView
    PlasmidDocument& document() const override { return document_; }
    void documentNotify(const DocumentNotification& notification) override;
    QWidget* viewWidget() override { return this; }
    QString captionSuffix() const override { return QStringLiteral(" - Sequence Editor"); }
    bool commandState(int id, bool& enabled) const override;
    bool commandChecked(int id) const override;
    std::vector<MenuLayout> menus() const override;
    QString caretPaneText() const override;

    std::int32_t caret() const { return caret_; }
    std::int32_t selectionStart() const { return selStart_; }
    std::int32_t selectionEnd() const { return selEnd_; }
    bool hasSelection() const { return selStart_ != selEnd_; }
    const std::string& searchText() const { return searchText_; }
    bool searchActive() const { return searchActive_; }
    bool defersOnFocus() const { return deferOnFocus_; }

    int charWidth() const { return charWidth_; }
    int textHeight() const { return textHeight_; }
    int lineHeight() const { return 2 * textHeight_; }
    /// The viewport point at the bottom left of a position's character cell.
    QPoint pointOf(std::int32_t position) const;
    /// The position in front of the character cell under a viewport point.
    std::int32_t positionAt(QPoint viewportPoint) const;

    void copySelection();
    void paste();
    /// Asks for a pattern and, when one was given, searches for it.
    void find();
    /// Selects the next occurrence of the search text after the caret or the selection start.
    void findAgain();
    void toggleDeferredUpdates();
    /// Asks for an IUPAC motif and the mismatches allowed, marks every hit on both strands and
    /// selects the first at or after the caret; says so when there is none.
    void findMotif();
    /// Selects the next hit of the motif after the selection, from the first after the last.
    void findNextMotif();
    /// Shows the six reading frames of the selection.
    void translateSelection();
    const MotifHitList& motifHits() const { return motifHits_; }

  protected:
    void carryOutCommand(int id) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::int32_t length() const;
    const SequenceData* sequence() const;
    void ensureSequence();
    void updateScroller();
    void keepCaretInside();
    void scrollCaretIntoView();

    /// Moves the caret; with `extend` the selection grows from the old caret to the new one,
    /// otherwise it is emptied.
    void moveCaret(std::int32_t position, bool extend);
    bool handleMovementKey(int key, bool shift, bool control);
    void deleteKey();
    void backspace();
    void typeCharacter(char c);
    /// Deletes bases lo .. hi-1 (the base at lo when they are equal); false when refused.
    bool deleteBases(std::int32_t lo, std::int32_t hi);
    /// Inserts before a position; steps with the typing merge id merge into one undo step.
    bool insertAt(std::int32_t position, std::string_view text, int mergeId);
    void selectDrag(QPoint viewportPoint);

    void paintLine(QPainter& painter, std::int32_t line, std::string_view bases) const;

    PlasmidDocument& document_;
    QFont font_;
    int charWidth_ = 8;
    int textHeight_ = 16;
    int ascentBelow_ = 0; ///< descent of the font: the baseline's height above the cell bottom

    std::int32_t caret_ = 0;
    std::int32_t selStart_ = 0;
    std::int32_t selEnd_ = 0;
    std::int32_t dragAnchor_ = 0;
    std::int32_t dragEnd_ = 0;
    bool dragging_ = false;
    bool caretShown_ = false;
    std::string searchText_;
    bool searchActive_ = false;
    bool deferOnFocus_ = true;
    MotifHitList motifHits_; ///< emptied by every change of the sequence
};

} // namespace orbicle
