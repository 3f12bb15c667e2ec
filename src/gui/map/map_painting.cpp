/*
 * Draws the plasmid map with Qt painters for the clipboard, as SVG and as a bitmap, and draws the
 * selection boxes over a map that is already drawn. Both clipboard renderers go through paintInto,
 * which fills the page colour only for an opaque background and scales the picture to the target
 * size. drawOptionsOf gathers the document's layout, the global geometric-arcs switch and the
 * document's reading tracks into the options that every renderer takes.
 */
#include "gui/map/map_painting.h"

#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/plasmid_document.h"
#include "render/qt_color.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

namespace orbicle {

namespace {

// Fixed page size of the clipboard SVG; it is also the view box, so one SVG unit is one pixel.
constexpr QSize kSvgSize{640, 480};

void drawBox(QPainter& painter, const Rect& b) {
    // Empty boxes are skipped, so nothing is drawn for an object that lacks that part.
    if (!b.isEmpty())
        painter.drawRect(QRect(b.left, b.top, b.width(), b.height()));
}

/// Fills the target with the page colour, then draws the map into it.
void paintInto(QPainter& painter, const PlasmidManager& plasmid, const QRectF& target,
               const MapDrawOptions& options) {
    if (plasmid.options.opaqueBackground)
        painter.fillRect(target, toQColor(plasmid.options.backgroundColor));
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawMapPicture(painter, plasmid, screenMeasurer(), target, pictureScale(target.size()),
                   options);
}

} // namespace

MapDrawOptions drawOptionsOf(const PlasmidDocument& document) {
    return {document.layout(), GlobalOptions::current().geometricArcs, document.readingTracks()};
}

void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid,
                         const MapDrawing& drawing) {
    const ColorRef background = plasmid.options.backgroundColor;
    // The mark colour is the background's low 24 bits inverted, so white 0xFFFFFF gives 0x000000.
    // Mid grey 0x808080 would invert to 0x7F7F7F, almost the same grey, so black is used for it
    // instead.
    const ColorRef markColor = background == 0x808080 ? kBlack : (~background & 0xFFFFFF);
    QPen pen(toQColor(markColor));
    // A cosmetic one-pixel pen stays one pixel wide at any painter scale.
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.save();
    // Antialiasing is turned off only for the marks; restore brings back the painter's earlier
    // state.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& object : plasmid.objects()) {
        if (!object->selected)
            continue;
        for (const Rect& box : drawing.boxesOf(*object))
            drawBox(painter, box);
        drawBox(painter, drawing.bandBoxOf(*object));
    }
    painter.restore();
}

QByteArray renderClipboardSvg(const PlasmidManager& plasmid, const MapDrawOptions& options) {
    const QSize size = kSvgSize;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Plasmid map"));
    QPainter painter(&generator);
    paintInto(painter, plasmid, QRectF(QPointF(0, 0), QSizeF(size)), options);
    // The painter has to end before the bytes are returned, so that the generator has written the
    // whole SVG into the buffer.
    painter.end();
    return bytes;
}

QImage renderClipboardImage(const PlasmidManager& plasmid, QSize size,
                            const MapDrawOptions& options) {
    QImage image(size, QImage::Format_RGB32);
    // A map without an opaque background still gets a white bitmap, because an RGB32 image has no
    // alpha.
    image.fill(plasmid.options.opaqueBackground ? toQColor(plasmid.options.backgroundColor)
                                                : QColor(Qt::white));
    QPainter painter(&image);
    paintInto(painter, plasmid, QRectF(QPointF(0, 0), QSizeF(size)), options);
    return image;
}

} // namespace orbicle
