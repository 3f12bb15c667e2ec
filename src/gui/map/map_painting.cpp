#include "gui/map/map_painting.h"

#include "core/map/map_extent.h"
#include "core/map/map_renderer.h"
#include "core/model/arc_object.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"
#include "render/qt_color.h"
#include "render/qt_painter_canvas.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

namespace orbicle {

namespace {

constexpr QSize kStandardSvgSize{640, 480};

void drawBox(QPainter& painter, const Rect& b) {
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

void paintPlasmid(QPainter& painter, const PlasmidManager& plasmid) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtPainterCanvas canvas(painter);
    MapRenderer(canvas, screenMeasurer(), GlobalOptions::current().geometricArcs)
        .drawPlasmid(plasmid);
    painter.restore();
}

void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid,
                         const MapLayout* layout) {
    const ColorRef background = plasmid.options.backgroundColor;
    const ColorRef markColor = background == 0x808080 ? kBlack : (~background & 0xFFFFFF);
    QPen pen(toQColor(markColor));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& object : plasmid.objects()) {
        if (!object->selected)
            continue;
        if (layout != nullptr) {
            for (const Rect& box : layout->boxesOf(*object))
                drawBox(painter, box);
            if (object->kind() == ObjectKind::Arc)
                if (const MapBand* band = layout->bandOf(static_cast<const ArcObject&>(*object)))
                    drawBox(painter, band->box);
            continue;
        }
        drawBox(painter, object->bounds);
        if (object->kind() == ObjectKind::Arc)
            drawBox(painter, static_cast<const ArcObject&>(*object).geometry.box);
    }
    painter.restore();
}

Rect plasmidMapExtent(const PlasmidManager& plasmid) {
    return mapExtent(plasmid);
}

QByteArray renderClipboardSvg(const PlasmidManager& plasmid, const MapDrawOptions& options) {
    QSize size = kStandardSvgSize;
    if (options.style == MapStyle::Classic) {
        const Rect extent = plasmidMapExtent(plasmid).inflated(2, 2);
        // 96 pixels per inch: the SVG's user units are CSS pixels.
        size = QSize(std::max(1, extent.width() * 96 / 1440),
                     std::max(1, extent.height() * 96 / 1440));
    }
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
    painter.end();
    return bytes;
}

QImage renderClipboardImage(const PlasmidManager& plasmid, QSize size,
                            const MapDrawOptions& options) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(plasmid.options.opaqueBackground ? toQColor(plasmid.options.backgroundColor)
                                                : QColor(Qt::white));
    QPainter painter(&image);
    paintInto(painter, plasmid, QRectF(QPointF(0, 0), QSizeF(size)), options);
    return image;
}

} // namespace orbicle
