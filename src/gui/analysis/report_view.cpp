/*
 * Shows a ReportPainter's page header and its equal-height items in a scrolling window, and prints
 * them page by page. The view owns the painter, sets its fonts up for the screen on construction,
 * and hands it the document title before each paint and print. Scroll bar values count units:
 * horizontalUnit pixels across and whole lines down. Document changes rebuild the content, and a
 * span of deferred updates blanks the window until it ends.
 */
#include "gui/analysis/report_view.h"

#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace orbicle {

ReportView::ReportView(PlasmidDocument& document, std::unique_ptr<ReportPainter> report,
                       QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), report_(std::move(report)) {
    setAttribute(Qt::WA_DeleteOnClose);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 90);
    // Screen metrics are in place before the view is attached, so the first scroll ranges and
    // paint use screen sizes.
    report_->setupFonts(*viewport());
    // Registers the view for the document's notifications; the destructor detaches it again.
    document_.attachView(this);
}

ReportView::~ReportView() {
    document_.detachView(this);
}

void ReportView::rebuild() {
    report_->setDocumentTitle(document_.title());
    updateScroller();
    viewport()->update();
}

// --- Screen -----------------------------------------------------------------------------------

void ReportView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    // While printing, the painter holds the printer's fonts and metrics, so the window stays
    // white. During deferred updates the content may be out of date, so it is not drawn.
    if (printing_ || suspended_)
        return;
    const int lineHeight = report_->lineHeight();
    // Scroll values turn into pixels, e.g. horizontal value 3 with an 8-pixel unit gives 24, and
    // vertical value 5 with 14-pixel lines gives 70.
    const QPoint scroll(horizontalScrollBar()->value() * horizontalUnit(),
                        verticalScrollBar()->value() * lineHeight);
    painter.translate(-scroll);
    // The dirty rectangle in document coordinates, so it can be compared with item tops.
    const QRect area = event->rect().translated(scroll);
    report_->setDocumentTitle(document_.title());
    report_->printHeader(painter);
    const int itemHeight = linesPerItem() * lineHeight;
    // A report without item lines shows only its header; this also keeps the division below from
    // being by zero.
    if (itemHeight <= 0)
        return;
    const int count = itemCount();
    // Example: 4 header lines, 14-pixel lines and 4-line items (56 pixels) with the area's top at
    // 300 give (300 - 56) / 56 = 4. An area starting inside the header gives a negative quotient,
    // which is raised to 0.
    const int first = std::max(0, (area.top() - headerLines() * lineHeight) / itemHeight);
    for (int i = first; i < count; ++i) {
        const int top = (headerLines() + i * linesPerItem()) * lineHeight;
        if (top > area.bottom())
            break;
        // Items ending above the area are skipped; the loop stops at the first item below it.
        if (top + itemHeight <= area.top())
            continue;
        // Each item starts from the regular font and black ink, whatever the previous item left
        // selected.
        painter.setFont(report_->regularFont());
        painter.setPen(Qt::black);
        report_->paintItem(painter, QPoint(0, top), i);
    }
}

void ReportView::updateScroller() {
    const int visibleX = viewport()->width() / horizontalUnit();
    const int visibleY = viewport()->height() / std::max(1, report_->lineHeight());
    // The maximum is the total minus what fits, e.g. 90 units of text with 60 visible scroll up to
    // 30; content that fits gives a range of 0.
    horizontalScrollBar()->setRange(0, std::max(0, horizontalRange() - visibleX));
    horizontalScrollBar()->setPageStep(std::max(1, visibleX));
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, verticalRange() - visibleY));
    verticalScrollBar()->setPageStep(std::max(1, visibleY));
    verticalScrollBar()->setSingleStep(1);
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScroller();
}

void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

// --- Printing ---------------------------------------------------------------------------------

int ReportView::printTo(QPrinter& printer) {
    // Set before printing starts, so a paint event during the print shows white rather than
    // drawing with printer metrics.
    printing_ = true;
    report_->setDocumentTitle(document_.title());
    const int printed = report_->printTo(printer);
    // Restores the screen fonts and metrics before the scroll ranges are recomputed and the window
    // repaints.
    report_->setupFonts(*viewport());
    printing_ = false;
    updateScroller();
    viewport()->update();
    return printed;
}

// --- Notifications and commands ---------------------------------------------------------------

void ReportView::documentNotify(const DocumentNotification& notification) {
    switch (notification.change) {
    case DocumentChange::Revert:
    case DocumentChange::ObjectAdded:
    case DocumentChange::ObjectRemoved:
    case DocumentChange::ObjectChanged:
    case DocumentChange::PlasmidChanged:
    // Deleting objects and the end of deferred updates also change what is listed; the
    // content refers to the objects and must not outlive them.
    case DocumentChange::ObjectsDeleted:
        rebuild();
        break;
    case DocumentChange::DeferBegin:
        // The window blanks until DeferEnd, which rebuilds the content once.
        suspended_ = true;
        viewport()->update();
        break;
    case DocumentChange::DeferEnd:
        suspended_ = false;
        rebuild();
        break;
    default:
        break;
    }
}

std::vector<DocumentView::MenuLayout> ReportView::menus() const {
    return {
        {QStringLiteral("&View"),
         {kCmViewDrawing, kCmViewSequenceEditor, kCmViewOutline, kCmViewSequence, kCmViewDigest}}};
}

bool ReportView::commandState(int, bool&) const {
    // The View commands and printing are the frame's: they open views of this document.
    return false;
}

void ReportView::closeEvent(QCloseEvent* event) {
    answerCloseEvent(event);
}

} // namespace orbicle
