/*
 * Paints the restriction digest report as a ReportPainter. rebuild() caches the fragments and the
 * plasmid's bases, and itemCount and paintItem index that cache, so rebuild() must run before
 * painting. setupFonts() derives the cut-mark offset and then widens the bold cell. paintItem()
 * draws a fragment's listing line, then its top and bottom end strands after it.
 */
#include "render/digest_report_painter.h"

#include "core/analysis/digest_end_drawing.h"
#include "core/analysis/digest_fragments.h"
#include "core/model/plasmid_manager.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace orbicle {

namespace {

/// Draws one strand from x on the line at y, piece by piece.
void drawStrand(QPainter& painter, const DigestReportPainter& report,
                const std::vector<DigestStrandPiece>& strand, int x, int y) {
    // This is the bold width already widened by setupFonts, so every base takes one equal cell
    // whether or not it is bold.
    const int cell = report.boldCharWidth();
    const int height = report.lineHeight();
    for (const DigestStrandPiece& piece : strand) {
        switch (piece.kind) {
        case DigestStrandPiece::Kind::Cut:
            // A cut is a vertical line just left of the current x, spanning the line height. It
            // does not advance x.
            painter.drawLine(x - report.cutOffset(), y, x - report.cutOffset(), y + height - 1);
            break;
        case DigestStrandPiece::Kind::Fixed: {
            painter.setFont(report.regularFont());
            const QString text = QString::fromStdString(piece.text);
            // The rect is only a generous anchor, and TextDontClip keeps the text whole. x then
            // advances by the advance measured on the painter's own device.
            painter.drawText(QRect(x, y, 4 * cell * int(text.size()), height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            x += QFontMetrics(report.regularFont(), painter.device()).horizontalAdvance(text);
            break;
        }
        case DigestStrandPiece::Kind::Bases:
            painter.setFont(piece.bold ? report.boldFont() : report.regularFont());
            for (char base : piece.text) {
                // One fixed cell per base keeps the top and bottom strands aligned column for
                // column.
                painter.drawText(QRect(x, y, cell, height),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                 QString(QChar::fromLatin1(base)));
                x += cell;
            }
            break;
        }
    }
}

} // namespace

void DigestReportPainter::rebuild(const PlasmidManager& plasmid, const EnzymeList* enzymes) {
    fragments_ = buildDigestFragments(plasmid, enzymes);
    bases_ = plasmid.sequence ? plasmid.sequence->bases : std::string();
}

void DigestReportPainter::setupFonts(const QPaintDevice& device) {
    ReportPainter::setupFonts(device);
    const int bold = boldCharWidth();
    // The offset is taken before widening. With a bold width of 8, cutOffset is 2 and the cell
    // becomes 12. The offset is never below 1.
    cutOffset_ = std::max(1, bold / 4);
    setBoldCharWidth(bold * 3 / 2);
}

void DigestReportPainter::paintItem(QPainter& painter, QPoint origin, int index) {
    const DigestFragment& fragment = fragments_[std::size_t(index)];
    const QString line = QString::fromStdString(digestListingLine(fragment, std::size_t(index)));
    const int x = origin.x() + regularCharWidth();
    painter.setFont(regularFont());
    painter.drawText(QRect(x, origin.y(), textWidth(), lineHeight()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
    // The strands start where the listing text ends, measured with the painter device's metrics so
    // that screen and printer output both line up.
    const int drawingX = x + QFontMetrics(regularFont(), painter.device()).horizontalAdvance(line);
    const DigestEndDrawing drawing = buildDigestEndDrawing(fragment, bases_);
    drawStrand(painter, *this, drawing.top, drawingX, origin.y());
    // The bottom strand sits one line below the top; with three lines per item, one line is left
    // as a gap.
    drawStrand(painter, *this, drawing.bottom, drawingX, origin.y() + lineHeight());
}

} // namespace orbicle
