/*
 * Paints one numbered block of the sequence listing per item, from the layout that rebuild built,
 * which supplies each block's bases, colours, residues and marks. setupFonts has to run before
 * paintItem, because every column is placed by the cell width and half gap it derives from the
 * regular character width. paintItem draws the block number, both strands and the residues, then
 * each mark's cut line and its label on the label line the layout gave it.
 */
#include "render/listing_report_painter.h"

#include "render/qt_painter_canvas.h"

#include <QPainter>

namespace orbicle {

void ListingReportPainter::rebuild(const PlasmidManager& plasmid, const EnzymeList* enzymes) {
    layout_ = SequenceListingLayout(plasmid, enzymes);
}

void ListingReportPainter::setupFonts(const QPaintDevice& device) {
    ReportPainter::setupFonts(device);
    const int regular = regularCharWidth();
    // For a regular width of 9 the cell is 12 and the half gap 1, so cut lines fall just left of a
    // base's cell.
    cellWidth_ = regular + regular / 3;
    halfGap_ = regular / 6;
}

void ListingReportPainter::paintItem(QPainter& painter, QPoint origin, int index) {
    const ListingBlock block = layout_.block(index);
    // A block with no bases draws nothing, not even its number.
    if (block.top.empty())
        return;
    const int lh = lineHeight();
    // y0 is the lowest label line above the strands: the top strand is one line below it, the
    // bottom strand two, the residues three, and the label lines above are counted upward from y0.
    const int y0 = origin.y() + (layout_.labelLinesAbove() - 1) * lh;
    const int x0 = origin.x() + cellWidth_;
    const auto cellX = [&](int i) {
        return x0 + cellWidth_ * SequenceListingLayout::cellOfBase(i);
    };
    const int align = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;

    painter.setFont(regularFont());
    // The number is drawn on an opaque white background, so its box hides whatever lies under it;
    // the bases that follow are drawn transparently.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setPen(Qt::red);
    painter.drawText(QRect(x0, y0 + lh, 5 * cellWidth_, lh), align,
                     QString::fromStdString(block.number));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (std::size_t i = 0; i < block.top.size(); ++i) {
        painter.setPen(toQColor(block.colors[i]));
        const int x = cellX(int(i));
        painter.drawText(QRect(x, y0 + lh, cellWidth_, lh), align,
                         QString(QChar::fromLatin1(block.top[i])));
        painter.drawText(QRect(x, y0 + 2 * lh, cellWidth_, lh), align,
                         QString(QChar::fromLatin1(block.bottom[i])));
    }
    // The residues of the coding sequences, under their codons' middle bases.
    painter.setPen(Qt::darkBlue);
    for (std::size_t i = 0; i < block.residues.size(); ++i)
        if (block.residues[i] != ' ')
            painter.drawText(QRect(cellX(int(i)), y0 + 3 * lh, cellWidth_, lh), align,
                             QString(QChar::fromLatin1(block.residues[i])));

    QFont markFont(QStringLiteral("Helvetica"));
    markFont.setStyleHint(QFont::SansSerif);
    // Eight points in device pixels: at 96 dpi, 8 * 96 / 72 = 10.
    markFont.setPixelSize(std::max(1, 8 * painter.device()->logicalDpiY() / 72));
    painter.setFont(markFont);
    painter.setPen(Qt::black);
    // Labels below start on the line after the bottom strand, or after the residues' line when
    // residues are shown.
    const int belowLine = (layout_.showsResidues() ? 4 : 3);
    for (std::size_t i = 0; i < block.marks.size(); ++i) {
        const ListingMark& mark = block.marks[i];
        const int labelLine = block.labelPlaces[i].line;
        const int x = cellX(mark.offset) - halfGap_;
        const QString label = QString::fromStdString(mark.label);
        const QRect above(x - textWidth() / 2, y0 - labelLine * lh, textWidth(), lh);
        const QRect below(x - textWidth() / 2, y0 + (belowLine + labelLine) * lh, textWidth(), lh);
        switch (mark.strand) {
        case ListingMark::Strand::Both:
            painter.drawLine(x, y0 + lh, x, y0 + 3 * lh);
            painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, label);
            break;
        case ListingMark::Strand::Top:
            painter.drawLine(x, y0 + lh, x, y0 + 2 * lh);
            painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, label);
            break;
        case ListingMark::Strand::Bottom:
            // Past the residues' line, when there is one, to the label under it.
            painter.drawLine(x, y0 + 2 * lh, x, y0 + belowLine * lh);
            painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, label);
            break;
        }
    }
}

} // namespace orbicle
