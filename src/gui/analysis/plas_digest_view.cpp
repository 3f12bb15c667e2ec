#include "gui/analysis/plas_digest_view.h"

#include "core/analysis/digest_end_drawing.h"
#include "core/analysis/digest_fragments.h"
#include "gui/app/plasmid_document.h"

#include <QFontMetrics>
#include <QPainter>

namespace orbicle {

TPlasDigestView::TPlasDigestView(PlasmidDocument& document, QWidget* parent)
    : TPlasRepoView(document, parent) {
    setupFonts(*viewport());
    rebuild();
}

void TPlasDigestView::setupFonts(const QPaintDevice& device) {
    TPlasRepoView::setupFonts(device);
    const int bold = boldCharWidth();
    cutOffset_ = std::max(1, bold / 4);
    setBoldCharWidth(bold * 3 / 2);
}

void TPlasDigestView::rebuild() {
    const PlasmidManager& plasmid = document().plasmid();
    fragments_ = buildDigestFragments(plasmid);
    bases_ = plasmid.sequence ? plasmid.sequence->bases : std::string();
    TPlasRepoView::rebuild();
}

void TPlasDigestView::printHeader(QPainter& painter) {
    TPlasRepoView::printHeader(painter);
    drawHeaderLine(painter, 2, QStringLiteral("Restriction Digest"));
}

namespace {

/// Draws one strand from x on the line at y; returns nothing, the pieces advance x.
void drawStrand(QPainter& painter, const TPlasDigestView& view,
                const std::vector<DigestStrandPiece>& strand, int x, int y) {
    const int cell = view.boldCharWidth();
    const int height = view.lineHeight();
    for (const DigestStrandPiece& piece : strand) {
        switch (piece.kind) {
        case DigestStrandPiece::Kind::Cut:
            painter.drawLine(x - view.cutOffset(), y, x - view.cutOffset(), y + height - 1);
            break;
        case DigestStrandPiece::Kind::Fixed: {
            painter.setFont(view.regularFont());
            const QString text = QString::fromStdString(piece.text);
            painter.drawText(QRect(x, y, 4 * cell * int(text.size()), height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            x += QFontMetrics(view.regularFont(), painter.device()).horizontalAdvance(text);
            break;
        }
        case DigestStrandPiece::Kind::Bases:
            painter.setFont(piece.bold ? view.boldFont() : view.regularFont());
            for (char base : piece.text) {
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

void TPlasDigestView::paintItem(QPainter& painter, QPoint origin, int index) {
    const DigestFragment& fragment = fragments_[std::size_t(index)];
    const QString line = QString::fromStdString(digestListingLine(fragment, std::size_t(index)));
    const int x = origin.x() + regularCharWidth();
    painter.setFont(regularFont());
    painter.drawText(QRect(x, origin.y(), textWidth(), lineHeight()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, line);
    const int drawingX = x + QFontMetrics(regularFont(), painter.device()).horizontalAdvance(line);
    const DigestEndDrawing drawing = buildDigestEndDrawing(fragment, bases_);
    drawStrand(painter, *this, drawing.top, drawingX, origin.y());
    drawStrand(painter, *this, drawing.bottom, drawingX, origin.y() + lineHeight());
}

} // namespace orbicle
