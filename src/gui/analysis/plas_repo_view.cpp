/*
 * Base scrolling view for line-based reports on a plasmid document. A subclass supplies the number
 * of header lines, the lines per item, the item count and the painting of one item. This class
 * lays the items out in lines of one fixed height, paints on screen only the items that touch the
 * exposed area, and splits the items into pages for printing. Fonts and line metrics depend on the
 * paint device, so printTo switches them to the printer's and then back. Document notifications
 * call rebuild(), which resets the scroll ranges and repaints, or hold painting off during
 * deferred updates.
 */
#include "gui/analysis/plas_repo_view.h"

#include "core/analysis/report_paging.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace orbicle {

namespace {

constexpr int kPointSize = 10;

// The pixel height is raised to at least 1, so a very small computed height still gives a usable
// font.
QFont makeFont(const QString& family, QFont::StyleHint hint, int pixelHeight, int weight) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Weight(weight));
    return font;
}

/// The average character width, half as wide again for a proportional font, where a line of
/// capitals needs it.
int widthUnit(const QFont& font, const QPaintDevice& device) {
    const QFontMetrics metrics(font, &device);
    const int average = std::max(1, metrics.averageCharWidth());
    return QFontInfo(font).fixedPitch() ? average : average * 3 / 2;
}

} // namespace

// The first header line of every report, on screen and in print.
QString reportProgramLine() {
    return QStringLiteral("Orbicle Version 2.7  (2026)");
}

// The fonts are set up for the viewport at once, so the line height is known before the first
// scroll update. Called from the constructor, setupFonts reaches this class's version, not a
// subclass override. The view registers with the document here and unregisters in the destructor,
// and it deletes itself when closed.
TPlasRepoView::TPlasRepoView(PlasmidDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
    setAttribute(Qt::WA_DeleteOnClose);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 90);
    setupFonts(*viewport());
    document_.attachView(this);
}

TPlasRepoView::~TPlasRepoView() {
    document_.detachView(this);
}

// All sizes come from the device's logical DPI, so the screen and the printer each get matching
// fonts. The line height is the regular font's height plus leading and at least 1, so divisions by
// it never see zero.
void TPlasRepoView::setupFonts(const QPaintDevice& device) {
    const int height = ReportMetrics::fontHeight(device.logicalDpiY());
    regularFont_ = makeFont(QStringLiteral("Courier New"), QFont::TypeWriter, height, 400);
    boldFont_ = makeFont(QStringLiteral("Courier New"), QFont::TypeWriter, height, 700);
    // A sans-serif face stands in where the old screen face is missing.
    headerFont_ = makeFont(QStringLiteral("Helvetica"), QFont::SansSerif, height, 400);
    const QFontMetrics metrics(regularFont_, &device);
    lineHeight_ = std::max(1, metrics.height() + metrics.leading());
    regularCharWidth_ = widthUnit(regularFont_, device);
    boldCharWidth_ = widthUnit(boldFont_, device);
    textWidth_ = ReportMetrics::textWidth(device.logicalDpiX());
}

// Header lines are centred across the report's text width, in the band line * lineHeight_ from the
// top.
void TPlasRepoView::drawHeaderLine(QPainter& painter, int line, const QString& text) {
    painter.setFont(headerFont_);
    painter.setPen(Qt::black);
    const QRect band(0, line * lineHeight_, textWidth_, lineHeight_);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

void TPlasRepoView::printHeader(QPainter& painter) {
    drawHeaderLine(painter, 0, reportProgramLine());
    drawHeaderLine(painter, 1, document_.title());
}

void TPlasRepoView::paintItem(QPainter&, QPoint, int) {}

void TPlasRepoView::rebuild() {
    updateScroller();
    viewport()->update();
}

// --- Screen -----------------------------------------------------------------------------------

void TPlasRepoView::paintEvent(QPaintEvent* event) {
    // The exposed area is filled white first; while printing or during deferred updates nothing
    // else is drawn.
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (printing_ || suspended_)
        return;
    // Scroll bar values count columns of horizontalUnit() pixels and lines of lineHeight_ pixels.
    // They are turned into pixels, the painter is shifted back by that amount, and the exposed
    // rectangle is moved the other way into content coordinates.
    const QPoint scroll(horizontalScrollBar()->value() * horizontalUnit(),
                        verticalScrollBar()->value() * lineHeight_);
    painter.translate(-scroll);
    const QRect area = event->rect().translated(scroll);
    printHeader(painter);
    const int itemHeight = linesPerItem() * lineHeight_;
    if (itemHeight <= 0)
        return;
    const int count = itemCount();
    // With 4 header lines, 15-pixel lines and 3 lines per item (45 pixels), an area top of 150
    // gives (150 - 60) / 45 = 2 as the first item that may show; inside the header the quotient is
    // 0 or negative, and negatives are raised to 0.
    const int first = std::max(0, (area.top() - headerLines() * lineHeight_) / itemHeight);
    for (int i = first; i < count; ++i) {
        const int top = (headerLines() + i * linesPerItem()) * lineHeight_;
        if (top > area.bottom())
            break;
        if (top + itemHeight <= area.top())
            continue;
        // The font and pen are reset before each item, so one item's changes do not carry into the
        // next.
        painter.setFont(regularFont_);
        painter.setPen(Qt::black);
        paintItem(painter, QPoint(0, top), i);
    }
}

// The ranges count columns and lines, not pixels: the maximum is the content size minus what fits
// in the viewport, and never below 0. For example, 100 lines in a 300-pixel viewport with 15-pixel
// lines give 20 visible lines and a maximum of 80.
void TPlasRepoView::updateScroller() {
    const int visibleX = viewport()->width() / horizontalUnit();
    const int visibleY = viewport()->height() / std::max(1, lineHeight_);
    horizontalScrollBar()->setRange(0, std::max(0, horizontalRange() - visibleX));
    horizontalScrollBar()->setPageStep(std::max(1, visibleX));
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, verticalRange() - visibleY));
    verticalScrollBar()->setPageStep(std::max(1, visibleY));
    verticalScrollBar()->setSingleStep(1);
}

void TPlasRepoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScroller();
}

// The whole viewport is repainted instead of scrolling pixels, since paintEvent places everything
// from the scroll bar values.
void TPlasRepoView::scrollContentsBy(int, int) {
    viewport()->update();
}

// --- Printing ---------------------------------------------------------------------------------

int TPlasRepoView::printTo(QPrinter& printer) {
    // printing_ stops screen painting while the fonts are set for the printer, and the pages are
    // split using the printer's height and the printer-sized line height.
    printing_ = true;
    setupFonts(printer);
    const ReportPaging paging(printer.height(), lineHeight_, headerLines(), linesPerItem(),
                              itemCount());
    int printed = 0;
    // No pages are printed and 0 is returned when paging gives no pages or the painter cannot
    // start on the printer.
    if (paging.pageCount() > 0) {
        QPainter painter;
        if (painter.begin(&printer)) {
            for (int page = 1; paging.pageExists(page); ++page) {
                // Each page after the first needs a new printer page; if that fails, the remaining
                // pages are skipped and the pages printed so far are counted.
                if (page > 1 && !printer.newPage())
                    break;
                printHeader(painter);
                for (int i = paging.firstItem(page); i < paging.endItem(page); ++i) {
                    // Items are placed from the top of their own page, below the header, according
                    // to their row within that page.
                    const int row = i - paging.firstItem(page);
                    painter.setFont(regularFont_);
                    painter.setPen(Qt::black);
                    paintItem(painter,
                              QPoint(0, (headerLines() + row * linesPerItem()) * lineHeight_), i);
                }
                // Footer: the page number centred below the last line.
                painter.setFont(headerFont_);
                painter.setPen(Qt::black);
                painter.drawText(QRect(0, printer.height() - lineHeight_, textWidth_, lineHeight_),
                                 Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip,
                                 QStringLiteral("Page %1 of %2").arg(page).arg(paging.pageCount()));
                ++printed;
            }
            painter.end();
        }
    }
    // The screen fonts and metrics come back before painting resumes, and the scroll ranges are
    // recomputed with them; the number of pages printed is returned.
    setupFonts(*viewport());
    printing_ = false;
    updateScroller();
    viewport()->update();
    return printed;
}

// --- Notifications and commands ---------------------------------------------------------------

void TPlasRepoView::documentNotify(const DocumentNotification& notification) {
    // Changes to the plasmid or its objects rebuild the listing. Between DeferBegin and DeferEnd
    // painting is held off, and the end rebuilds once; any other code is ignored.
    switch (notification.code) {
    case kNotifyRevert:
    case kNotifyObjectAdded:
    case kNotifyObjectRemoved:
    case kNotifyObjectChanged:
    case kNotifyPlasmidChanged:
    // Deleting objects and the end of deferred updates also change what is listed; the
    // content refers to the objects and must not outlive them.
    case kNotifyObjectsDeleted:
        rebuild();
        break;
    case kNotifyDeferBegin:
        suspended_ = true;
        viewport()->update();
        break;
    case kNotifyDeferEnd:
        suspended_ = false;
        rebuild();
        break;
    default:
        break;
    }
}

// The one menu lists the five view commands of the document.
std::vector<DocumentView::MenuLayout> TPlasRepoView::menus() const {
    return {
        {QStringLiteral("&View"),
         {kCmViewDrawing, kCmViewSequenceEditor, kCmViewOutline, kCmViewSequence, kCmViewDigest}}};
}

bool TPlasRepoView::commandState(int, bool&) const {
    // The View commands and printing are the frame's: they open views of this document.
    return false;
}

// Whether the view may close is left to answerCloseEvent, which receives the event.
void TPlasRepoView::closeEvent(QCloseEvent* event) {
    answerCloseEvent(event);
}

} // namespace orbicle
