/*
 * An editable view of a plasmid's bases, 50 to a line, with line numbers, arc colours, motif hits,
 * a selection and a caret. caret_ and the half-open range selStart_..selEnd_ are moved by keys,
 * mouse drags and commands, and keepCaretInside clamps them to the sequence after each change.
 * Every edit goes through the document's editSequence, whose change notification reaches
 * documentNotify before the edit returns. Gaining and losing focus can begin and end the
 * document's deferred updates, so the other views wait while the user types. Search, motif search,
 * copy and translation work on the selection.
 */
#include "gui/analysis/sequence_editor_view.h"

#include "core/model/arc_object.h"
#include "core/model/string_format.h"
#include "core/sequence/gc_content.h"
#include "gui/analysis/motif_find_dialog.h"
#include "gui/analysis/sequence_editor_layout.h"
#include "gui/analysis/sequence_editor_search.h"
#include "gui/analysis/sequence_editor_search_dialog.h"
#include "gui/analysis/translation_dialog.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/sequence_edit_command.h"
#include "gui/app/user_prompts.h"
#include "render/qt_color.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace orbicle {

using namespace sequence_editor;

namespace {

/// The background of the bases a motif hit covers.
const QColor kMotifHitBackground(255, 226, 122);

/// The colour of bases inside an arc: the arc's colour, or gray when that is white or black
/// and would not show.
QColor arcTextColor(ColorRef color) {
    if (color == kWhite || color == kBlack)
        return QColor(128, 128, 128);
    return toQColor(color);
}

/// Focus that goes to a menu or the menu bar comes back to the editor unchanged; only a real
/// change of focus starts or ends deferred updates.
bool isMenuFocusChange(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// Keys the editor takes for itself: movement, Delete, Backspace, Tab without Ctrl, and single
// printable characters without Ctrl or Alt. Shift is allowed, so capitals and extended movement
// count.
bool isEditingKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Tab:
        // Ctrl+Tab goes to the next window.
        return !(event.modifiers() & Qt::ControlModifier);
    default:
        break;
    }
    const QString text = event.text();
    return text.size() == 1 && text.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

SequenceEditorView::SequenceEditorView(PlasmidDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document),
      font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setObjectName(QStringLiteral("_OBSeqEdit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);
    setMinimumSize(120, 90);
    // Every cell is charWidth_ wide. Both sizes are kept at least 1 because the geometry divides
    // by them.
    font_.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(font_);
    charWidth_ = std::max(1, metrics.averageCharWidth());
    textHeight_ = std::max(1, metrics.height() + std::max(0, metrics.leading()));
    ascentBelow_ = metrics.descent();
    // A sequence must exist before the view is attached and the scroll range is counted from its
    // length.
    ensureSequence();
    document_.attachView(this);
    updateScroller();
}

SequenceEditorView::~SequenceEditorView() {
    // The other views must not stay held back by an editor that is gone.
    if (document_.deferredReceiver() == this)
        document_.endDeferredUpdates();
    document_.detachView(this);
}

// --- Sequence -----------------------------------------------------------------------------

std::int32_t SequenceEditorView::length() const {
    const SequenceData* current = sequence();
    // A plasmid without sequence data counts as length 0.
    return current ? current->length() : 0;
}

const SequenceData* SequenceEditorView::sequence() const {
    return document_.plasmid().sequence.get();
}

void SequenceEditorView::ensureSequence() {
    PlasmidManager& plasmid = document_.plasmid();
    if (plasmid.sequence)
        return;
    // A plasmid without sequence shows its length in unknown bases.
    auto blank = std::make_unique<SequenceData>();
    // A negative plasmid length inserts no bases.
    blank->insert(0, std::nullopt, std::max<std::int32_t>(0, plasmid.length));
    plasmid.sequence = std::move(blank);
}

// --- Geometry and scrolling ---------------------------------------------------------------

QPoint SequenceEditorView::pointOf(std::int32_t position) const {
    const int x = (columnOf(position) - horizontalScrollBar()->value()) * charWidth_;
    const int y = (lineOf(position) + 1 - verticalScrollBar()->value()) * lineHeight();
    return {x, y};
}

std::int32_t SequenceEditorView::positionAt(QPoint viewportPoint) const {
    // The point moves into document pixels, then to column and line; negative coordinates count as
    // 0, and the result is clamped to 0..length.
    const int x = viewportPoint.x() + horizontalScrollBar()->value() * charWidth_;
    const int y = viewportPoint.y() + verticalScrollBar()->value() * lineHeight();
    const int column = x < 0 ? 0 : x / charWidth_;
    const std::int32_t line = y < 0 ? 0 : y / lineHeight();
    return sequence_editor::positionAt(column, line, length());
}

void SequenceEditorView::updateScroller() {
    const int visibleColumns = viewport()->width() / charWidth_;
    const int visibleLines = viewport()->height() / lineHeight();
    // The horizontal range is fixed at the 62 columns of a full line.
    horizontalScrollBar()->setRange(0, std::max(0, kLineColumns - visibleColumns));
    horizontalScrollBar()->setPageStep(std::max(1, visibleColumns));
    horizontalScrollBar()->setSingleStep(1);
    // lineCount adds a line past the full ones, so the position after the last base has a line to
    // stand on.
    verticalScrollBar()->setRange(0, std::max(0, lineCount(length()) - visibleLines));
    verticalScrollBar()->setPageStep(std::max(1, visibleLines));
    verticalScrollBar()->setSingleStep(1);
}

void SequenceEditorView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScroller();
}

void SequenceEditorView::scrollContentsBy(int, int) {
    viewport()->update();
}

void SequenceEditorView::scrollCaretIntoView() {
    // Keep the caret's cell inside the window with one character and one line to spare.
    const int column = columnOf(caret_);
    const int line = lineOf(caret_);
    const int visibleColumns = std::max(1, viewport()->width() / charWidth_);
    const int visibleLines = std::max(1, viewport()->height() / lineHeight());
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Example: with 40 visible columns, the bar at 0 and the caret in column 45, 46 >= 40, so the
    // bar goes to 45 + 2 - 40 = 7 and columns 7 to 46 show. Values below the range are clamped by
    // the scroll bar.
    if (column - 1 < h->value())
        h->setValue(column - 1);
    else if (column + 1 >= h->value() + visibleColumns)
        h->setValue(column + 2 - visibleColumns);
    if (line - 1 < v->value())
        v->setValue(line - 1);
    else if (line + 1 >= v->value() + visibleLines)
        v->setValue(line + 2 - visibleLines);
}

void SequenceEditorView::keepCaretInside() {
    const std::int32_t n = length();
    // selEnd_ is clamped after selStart_ so the range never runs backwards.
    caret_ = std::clamp(caret_, 0, n);
    selStart_ = std::clamp(selStart_, 0, n);
    selEnd_ = std::clamp(selEnd_, selStart_, n);
}

// --- Painting -----------------------------------------------------------------------------

void SequenceEditorView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    painter.setFont(font_);
    const SequenceData* seq = sequence();
    const std::string_view bases = seq ? std::string_view(seq->bases) : std::string_view();
    const int lh = lineHeight();
    const int firstVisible = verticalScrollBar()->value();
    const std::int32_t lines = lineCount(std::int32_t(bases.size()));
    // Only the lines whose band the area to paint touches.
    const std::int32_t first = firstVisible + std::max(0, event->rect().top()) / lh;
    const std::int32_t last =
        std::min<std::int32_t>(lines - 1, firstVisible + event->rect().bottom() / lh);
    for (std::int32_t line = first; line <= last; ++line)
        paintLine(painter, line, bases);

    // The caret is a 2-pixel bar as tall as the text, standing on the line's bottom in front of
    // the caret's cell.
    if (caretShown_ && hasFocus()) {
        const QPoint at = pointOf(caret_);
        painter.fillRect(QRect(at.x(), at.y() - textHeight_, 2, textHeight_), Qt::black);
    }
}

void SequenceEditorView::paintLine(QPainter& painter, std::int32_t line,
                                   std::string_view bases) const {
    const std::int32_t firstBase = line * kBasesPerLine;
    // The band's top is its bottom less one line height; the band is cleared before the text is
    // drawn.
    const int top = pointOf(firstBase).y() - lineHeight();
    painter.fillRect(QRect(0, top, viewport()->width(), lineHeight()), Qt::white);
    // The baseline sits the font's descent above the band's bottom.
    const int baseline = pointOf(firstBase).y() - ascentBelow_;
    const int xOffset = -horizontalScrollBar()->value() * charWidth_;

    painter.setPen(Qt::red);
    // Numbers are 1-based and start one column in, e.g. the second line shows "51".
    painter.drawText(xOffset + charWidth_, baseline,
                     QString::fromStdString(formatString("%4ld", long(firstBase) + 1)));

    // The arcs in position order; the walk starts at the first that reaches this line and
    // moves on whenever an arc has ended. Arcs name bases counted from 1, as the feature table
    // does, so index p is their base p + 1.
    std::vector<const ArcObject*> arcs;
    // The arc list is gathered and sorted again for each line painted.
    for (const auto& object : document_.plasmid().objects())
        if (object->kind() == ObjectKind::Arc)
            arcs.push_back(static_cast<const ArcObject*>(object.get()));
    std::stable_sort(arcs.begin(), arcs.end(), [](const ArcObject* a, const ArcObject* b) {
        return a->position < b->position;
    });
    std::size_t arc = 0;
    // Skips arcs that end before the line's first base, which is firstBase + 1 counted from 1.
    while (arc < arcs.size() && arcs[arc]->lastBase() < firstBase + 1)
        ++arc;

    const std::int32_t end =
        std::min<std::int32_t>(std::int32_t(bases.size()), firstBase + kBasesPerLine);
    for (std::int32_t p = firstBase; p < end; ++p) {
        // Arcs ending before base p + 1 are passed over as the walk moves along the line.
        while (arc < arcs.size() && arcs[arc]->lastBase() < p + 1)
            ++arc;
        const int x = pointOf(p).x();
        const QRect cell(x, top + lineHeight() - textHeight_, charWidth_, textHeight_);
        QColor ink = Qt::black;
        // Selected cells are drawn white on black; the selection hides motif background and arc
        // colours.
        if (p >= selStart_ && p < selEnd_) {
            painter.fillRect(cell, Qt::black);
            ink = Qt::white;
        } else {
            if (motifHits_.covers(p))
                painter.fillRect(cell, kMotifHitBackground);
            // Only the current arc in the walk colours the base, and only once it has begun at or
            // before base p + 1.
            if (arc < arcs.size() && arcs[arc]->position <= p + 1)
                ink = arcTextColor(arcs[arc]->color);
        }
        painter.setPen(ink);
        painter.drawText(x, baseline, QString(QLatin1Char(bases[std::size_t(p)])));
    }
}

// --- Notifications ------------------------------------------------------------------------

void SequenceEditorView::documentNotify(const DocumentNotification& notification) {
    switch (notification.change) {
    case DocumentChange::Revert:
    case DocumentChange::PlasmidChanged:
        // The bases may have changed under the motif's hits.
        motifHits_ = MotifHitList();
        // A reverted or emptied plasmid may come back without a sequence.
        ensureSequence();
        [[fallthrough]];
    case DocumentChange::ObjectAdded:
    case DocumentChange::ObjectRemoved:
    case DocumentChange::ObjectChanged:
    case DocumentChange::TextsMoved:
    case DocumentChange::EditItem:
    case DocumentChange::ObjectsDeleted:
        // Any change may have removed bases under the caret or selection, or changed the number of
        // lines.
        keepCaretInside();
        updateScroller();
        viewport()->update();
        break;
    default:
        break;
    }
}

// --- Editing ------------------------------------------------------------------------------

bool SequenceEditorView::deleteBases(std::int32_t lo, std::int32_t hi) {
    // to is the last base deleted, inclusive. A selection 10..15 deletes 10 to 14, five bases; a
    // single key with lo = hi = 7 deletes base 7 alone.
    const std::int32_t to = hi > lo ? hi - 1 : lo;
    // Bases deleted one by one with Delete or Backspace merge into one undo step; a deleted
    // selection is a step of its own.
    const int mergeId = hi > lo ? -1 : SequenceEditCommand::kTypingId;
    return document_.editSequence(
        QStringLiteral("Delete"), BaseChange::splice(lo, to - lo + 1),
        [lo, to](PlasmidManager& plasmid) { return plasmid.deleteRegion(lo, to); }, mergeId);
}

bool SequenceEditorView::insertAt(std::int32_t position, std::string_view text, int mergeId) {
    // Typing and pasting are told apart by the merge id alone.
    return document_.editSequence(
        mergeId == SequenceEditCommand::kTypingId ? QStringLiteral("Typing")
                                                  : QStringLiteral("Paste"),
        BaseChange::splice(position, 0),
        [position, text](PlasmidManager& plasmid) {
            return plasmid.insertText(position, text, std::int32_t(text.size()));
        },
        mergeId);
}

// The document's change notification reaches this view before an edit returns; the edits
// therefore take their positions first and set the new ones afterwards.

void SequenceEditorView::deleteKey() {
    // With no selection, Delete removes the base after the caret and the caret stays; a selection
    // is removed and collapses to its start.
    const std::int32_t lo = selStart_;
    const std::int32_t hi = selEnd_;
    if (lo == hi) {
        if (caret_ < length())
            deleteBases(caret_, caret_);
    } else if (deleteBases(lo, hi)) {
        caret_ = selStart_ = selEnd_ = lo;
    }
    keepCaretInside();
}

void SequenceEditorView::backspace() {
    const std::int32_t lo = selStart_;
    const std::int32_t hi = selEnd_;
    // The positions are saved before the edit, since the notification clamps the members while
    // editSequence runs.
    const std::int32_t caret = caret_;
    if (lo == hi) {
        if (caret > 0 && deleteBases(caret - 1, caret - 1))
            caret_ = caret - 1;
    } else if (deleteBases(lo, hi)) {
        caret_ = caret;
        selStart_ = selEnd_ = lo;
    }
    keepCaretInside();
}

void SequenceEditorView::typeCharacter(char c) {
    const std::int32_t caret = caret_;
    // Typing collapses the selection at the caret instead of replacing it. A character that is not
    // accepted inserts nothing and leaves the caret.
    selEnd_ = selStart_ = caret;
    if (isAcceptedBase(c) &&
        insertAt(caret, std::string_view(&c, 1), SequenceEditCommand::kTypingId))
        caret_ = caret + 1;
    keepCaretInside();
}

void SequenceEditorView::moveCaret(std::int32_t position, bool extend) {
    position = std::clamp(position, 0, length());
    if (extend) {
        // The anchor is the selection's end away from the caret, e.g. 10..20 with the caret at 20
        // and Shift+Left gives 10..19.
        const std::int32_t anchor =
            !hasSelection() ? caret_ : (caret_ == selStart_ ? selEnd_ : selStart_);
        selStart_ = std::min(anchor, position);
        selEnd_ = std::max(anchor, position);
    } else {
        selStart_ = selEnd_ = position;
    }
    caret_ = position;
}

bool SequenceEditorView::handleMovementKey(int key, bool shift, bool control) {
    const std::int32_t n = length();
    // Example: caret 73 gives lineStart 50; page is the number of visible lines times 50 bases.
    const std::int32_t lineStart = caret_ / kBasesPerLine * kBasesPerLine;
    const std::int32_t page = std::max(1, viewport()->height() / lineHeight()) * kBasesPerLine;
    std::int32_t target = caret_;
    switch (key) {
    case Qt::Key_Left:
        target = caret_ - 1;
        break;
    case Qt::Key_Right:
        target = caret_ + 1;
        break;
    case Qt::Key_Up:
        // Up on the first line goes to 0 and Down on the last goes to the end; Page keys may
        // overshoot, and moveCaret clamps them.
        target = caret_ < kBasesPerLine ? 0 : caret_ - kBasesPerLine;
        break;
    case Qt::Key_Down:
        target = caret_ + kBasesPerLine > n ? n : caret_ + kBasesPerLine;
        break;
    case Qt::Key_PageUp:
        target = caret_ - page;
        break;
    case Qt::Key_PageDown:
        target = caret_ + page;
        break;
    case Qt::Key_Home:
        target = control ? 0 : lineStart;
        break;
    case Qt::Key_End:
        // End stops at the line's last base, e.g. caret 73 goes to 99, or to the length when the
        // sequence ends sooner.
        target = control ? n : std::min(lineStart + kBasesPerLine - 1, n);
        break;
    case Qt::Key_Tab:
        // Tab is a typed character: ten bases on, and no selection.
        target = std::min(caret_ + 10, n);
        shift = false;
        break;
    default:
        return false;
    }
    moveCaret(target, shift);
    return true;
}

void SequenceEditorView::keyPressEvent(QKeyEvent* event) {
    // Auto-repeated keys report a count, and each action runs that many times.
    const int repeat = std::max(1, event->count());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        for (int i = 0; i < repeat; ++i)
            key == Qt::Key_Delete ? deleteKey() : backspace();
    } else if (handleMovementKey(key, shift, control)) {
        for (int i = 1; i < repeat; ++i)
            handleMovementKey(key, shift, control);
    } else if (isEditingKey(*event)) {
        const QChar typed = event->text().at(0);
        // A non-ASCII character becomes '\0', which isAcceptedBase rejects, so it only collapses
        // the selection.
        const char c = typed.unicode() < 0x80 ? char(typed.unicode()) : '\0';
        for (int i = 0; i < repeat; ++i)
            typeCharacter(c);
    } else {
        // Other keys are left to the scroll area and leave the caret where it is.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    scrollCaretIntoView();
    viewport()->update();
    event->accept();
}

bool SequenceEditorView::event(QEvent* event) {
    // The editor's keys come before the frame's shortcuts (Del and Return edit map items).
    if (event->type() == QEvent::ShortcutOverride &&
        isEditingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool SequenceEditorView::focusNextPrevChild(bool) {
    return false; // Tab moves the caret
}

// --- Mouse --------------------------------------------------------------------------------

void SequenceEditorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The caret is hidden during a drag and shown again on release; a click snaps to the position
    // in front of the cell.
    caretShown_ = false;
    dragging_ = true;
    caret_ = dragAnchor_ = dragEnd_ = positionAt(event->position().toPoint());
    selStart_ = selEnd_ = caret_;
    viewport()->update();
}

void SequenceEditorView::selectDrag(QPoint viewportPoint) {
    // Points outside the viewport leave the selection as it is, so dragging past the edge neither
    // extends nor scrolls.
    if (!viewport()->rect().contains(viewportPoint))
        return;
    dragEnd_ = positionAt(viewportPoint);
    selStart_ = std::min(dragAnchor_, dragEnd_);
    selEnd_ = std::max(dragAnchor_, dragEnd_);
    viewport()->update();
}

void SequenceEditorView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_)
        selectDrag(event->position().toPoint());
}

void SequenceEditorView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    selectDrag(event->position().toPoint());
    dragging_ = false;
    caretShown_ = true;
    viewport()->update();
}

// --- Focus --------------------------------------------------------------------------------

void SequenceEditorView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // A drag still in progress keeps the caret hidden.
    caretShown_ = !dragging_;
    viewport()->update();
    if (isMenuFocusChange(event->reason()))
        return;
    // Deferral begins only when it was switched on through the command and this view does not
    // already hold it.
    if (deferOnFocus_ && document_.deferredReceiver() != this)
        document_.beginDeferredUpdates(this);
}

void SequenceEditorView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (isMenuFocusChange(event->reason()))
        return;
    caretShown_ = false;
    viewport()->update();
    if (deferOnFocus_ && document_.deferredReceiver() == this)
        document_.endDeferredUpdates();
}

// --- Clipboard and search -----------------------------------------------------------------

void SequenceEditorView::copySelection() {
    const SequenceData* seq = sequence();
    // The selection must start inside the bases before it is cut out.
    if (seq == nullptr || !hasSelection() || selStart_ >= seq->length())
        return;
    const std::string selected =
        seq->bases.substr(std::size_t(selStart_), std::size_t(selEnd_ - selStart_));
    QApplication::clipboard()->setText(
        QString::fromLatin1(selected.data(), qsizetype(selected.size())));
}

void SequenceEditorView::paste() {
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText())
        return;
    const QString text = mime->text();
    // The clipboard text is read as UTF-16 code units; each one that is not ASCII or not an
    // accepted base becomes "-".
    const std::string filtered = filterPastedText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    if (filtered.empty())
        return;
    const std::int32_t caret = caret_;
    // The caret stays in front of the pasted text; merge id -1 makes the paste a step of its own,
    // as for a deleted selection.
    if (insertAt(caret, filtered, -1))
        caret_ = caret;
    keepCaretInside();
    viewport()->update();
}

void SequenceEditorView::find() {
    SequenceEditorSearchDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Upper-cased so the letters match the bases as in the site search.
    searchText_ = dialog.text().toUpper().toStdString();
    if (searchText_.empty())
        return;
    searchActive_ = true;
    findAgain();
}

void SequenceEditorView::findAgain() {
    const SequenceData* seq = sequence();
    if (seq == nullptr || !searchActive_ || searchText_.empty())
        return;
    // Starting one past the selected match moves on: a match selected at 40 makes the next search
    // begin at 41.
    const std::int32_t start = hasSelection() ? selStart_ + 1 : caret_;
    const std::int32_t found = findPattern(seq->bases, searchText_, start);
    if (found < 0)
        return;
    selStart_ = found;
    // A match running across the end is selected only up to the last base.
    selEnd_ = std::min<std::int32_t>(found + std::int32_t(searchText_.size()), length());
    caret_ = selEnd_;
    scrollCaretIntoView();
    viewport()->update();
}

void SequenceEditorView::toggleDeferredUpdates() {
    // Any deferral is ended, even one held by another view; deferOnFocus_ records whether focus
    // changes should start it again.
    if (document_.deferredReceiver() != nullptr) {
        document_.endDeferredUpdates();
        deferOnFocus_ = false;
    } else {
        document_.beginDeferredUpdates(this);
        deferOnFocus_ = true;
    }
}

void SequenceEditorView::findMotif() {
    const SequenceData* seq = sequence();
    if (seq == nullptr)
        return;
    MotifFindDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string pattern = dialog.pattern().toStdString();
    // motifProblem returns a message for an unusable pattern or mismatch count, and an empty
    // string otherwise.
    const std::string problem = motifProblem(pattern, dialog.mismatches());
    if (!problem.empty()) {
        UserPrompts::current().message(this, QString::fromStdString(problem),
                                       QStringLiteral("Find Motif"), UserPrompts::Icon::Warning);
        return;
    }
    // The hits are searched across the origin only on a circular plasmid.
    const Topology topology = document_.plasmid().linear ? Topology::Linear : Topology::Circular;
    motifHits_ = MotifHitList(seq->bases, pattern, dialog.mismatches(), topology);
    viewport()->update();
    if (motifHits_.empty()) {
        UserPrompts::current().message(
            this,
            QStringLiteral("%1 with up to %2 mismatches was not found on either strand.")
                .arg(QString::fromStdString(pattern))
                .arg(dialog.mismatches()),
            QStringLiteral("Find Motif"), UserPrompts::Icon::Information);
        return;
    }
    // The selection collapses so the first hit is looked for from the caret.
    selStart_ = selEnd_ = caret_;
    findNextMotif();
}

void SequenceEditorView::findNextMotif() {
    // As in findAgain, a selected hit is passed over by starting one past it.
    const std::int32_t from = hasSelection() ? selStart_ + 1 : caret_;
    const std::int64_t next = motifHits_.nextFrom(from);
    if (next < 0)
        return;
    const MotifMatch& hit = motifHits_.at(std::size_t(next));
    // A hit across the origin is selected up to the end; its rest is marked at the beginning.
    selStart_ = hit.first;
    // Example: on 1000 bases a hit with first 995 and last 3 selects 995 to 1000.
    selEnd_ = hit.last >= hit.first ? hit.last + 1 : length();
    caret_ = selEnd_;
    scrollCaretIntoView();
    viewport()->update();
}

void SequenceEditorView::translateSelection() {
    const SequenceData* seq = sequence();
    if (seq == nullptr || !hasSelection())
        return;
    const std::string_view bases =
        std::string_view(seq->bases)
            .substr(std::size_t(selStart_), std::size_t(selEnd_ - selStart_));
    // The translation dialog is given the selection's first base counted from 1.
    TranslationDialog dialog(bases, long(selStart_) + 1, this);
    dialog.exec();
}

// --- Commands -----------------------------------------------------------------------------

std::vector<DocumentView::MenuLayout> SequenceEditorView::menus() const {
    return {
        {QStringLiteral("&Edit"),
         {kCmEditCopy, kCmEditPaste, 0, kCmFind, kCmFindAgain, kCmFindMotif, kCmFindNextMotif, 0,
          kCmTranslateSelection, 0, kCmPlasmidOptions}},
        {QStringLiteral("&View"),
         {kCmViewDrawing, kCmViewOutline, kCmViewSequence, kCmViewDigest, 0, kCmDeferUpdates}},
    };
}

// True for the commands this view decides; false leaves the id to the frame.
bool SequenceEditorView::commandState(int id, bool& enabled) const {
    switch (id) {
    case kCmEditCopy:
        enabled = hasSelection();
        return true;
    case kCmEditPaste: {
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        enabled = mime != nullptr && mime->hasText();
        return true;
    }
    case kCmFind:
        enabled = length() > 0;
        return true;
    case kCmFindAgain:
        enabled = searchActive_ && !searchText_.empty();
        return true;
    case kCmFindMotif:
        enabled = length() > 0;
        return true;
    case kCmFindNextMotif:
        enabled = !motifHits_.empty();
        return true;
    case kCmTranslateSelection:
        enabled = hasSelection();
        return true;
    case kCmDeferUpdates:
        enabled = true;
        return true;
    default:
        return false;
    }
}

bool SequenceEditorView::commandChecked(int id) const {
    // Checked while any view holds the deferral, not only this one.
    return id == kCmDeferUpdates && document_.deferredReceiver() != nullptr;
}

// The base the caret stands in front of, counted from 1, and the length.
QString SequenceEditorView::caretPaneText() const {
    // Example: the caret at 0 of a 5000-base plasmid shows "    1 : 5000 ", followed by the
    // selection's GC percentage when there is one.
    std::string text =
        formatString("%5ld : %-5ld", long(caret_) + 1, long(document_.plasmid().length));
    const SequenceData* seq = sequence();
    if (seq != nullptr && hasSelection())
        text += formatString("  GC %.1f %%",
                             countGc(seq->bases, selStart_, selEnd_ - selStart_).percent());
    return QString::fromStdString(text);
}

void SequenceEditorView::carryOutCommand(int id) {
    switch (id) {
    case kCmEditCopy:
        copySelection();
        break;
    case kCmEditPaste:
        paste();
        break;
    case kCmFind:
        find();
        break;
    case kCmFindAgain:
        findAgain();
        break;
    case kCmFindMotif:
        findMotif();
        break;
    case kCmFindNextMotif:
        findNextMotif();
        break;
    case kCmTranslateSelection:
        translateSelection();
        break;
    case kCmDeferUpdates:
        toggleDeferredUpdates();
        break;
    default:
        break;
    }
}

void SequenceEditorView::closeEvent(QCloseEvent* event) {
    answerCloseEvent(event);
}

} // namespace orbicle
