#include "gui/map/map_painting.h"

#include "core/map/map_extent.h"
#include "core/map/map_renderer.h"
#include "core/model/arc_object.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"
#include "render/qt_painter_canvas.h"
#include "render/qt_text_measurer.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QSvgGenerator>
#include <algorithm>

namespace orbicle {

namespace {

QColor colorOf(ColorRef color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

const TextMeasurer& screenMeasurer() {
    static const QtTextMeasurer measurer;
    return measurer;
}

void paintPlasmid(QPainter& painter, const PlasmidManager& plasmid) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QtPainterCanvas canvas(painter);
    MapRenderer(canvas, screenMeasurer(), GlobalOptions::current().geometricArcs)
        .drawPlasmid(plasmid);
    painter.restore();
}

void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid) {
    const ColorRef background = plasmid.options.backgroundColor;
    const ColorRef markColor = background == 0x808080 ? kBlack : (~background & 0xFFFFFF);
    QPen pen(colorOf(markColor));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& object : plasmid.Objects()) {
        if (!object->selected)
            continue;
        const TRect& b = object->bounds;
        painter.drawRect(QRect(b.left, b.top, b.width(), b.height()));
        if (object->Kind() == ObjectKind::Arc) {
            const TRect& box = static_cast<const ArcObject&>(*object).geometry.box;
            if (!box.isEmpty())
                painter.drawRect(QRect(box.left, box.top, box.width(), box.height()));
        }
    }
    painter.restore();
}

TRect plasmidMapExtent(const PlasmidManager& plasmid) { return mapExtent(plasmid); }

namespace {

/// Draws the map so that `extent` fills `target` (in the painter's device), keeping its
/// proportions and centring it.
void paintInto(QPainter& painter, const PlasmidManager& plasmid, const TRect& extent,
               const QRectF& target) {
    const double scale = std::min(target.width() / std::max(extent.width(), 1),
                                  target.height() / std::max(extent.height(), 1));
    const double offsetX = target.left() + (target.width() - extent.width() * scale) / 2;
    const double offsetY = target.top() + (target.height() - extent.height() * scale) / 2;
    painter.setTransform(QTransform(scale, 0, 0, scale, offsetX - extent.left * scale,
                                    offsetY - extent.top * scale));
    if (plasmid.options.opaqueBackground)
        painter.fillRect(QRect(extent.left, extent.top, extent.width(), extent.height()),
                         colorOf(plasmid.options.backgroundColor));
    paintPlasmid(painter, plasmid);
}

} // namespace

QByteArray renderMapSvg(const PlasmidManager& plasmid) {
    const TRect extent = plasmidMapExtent(plasmid).inflated(2, 2);
    // 96 pixels per inch: the SVG's user units are CSS pixels.
    const QSize size(std::max(1, extent.width() * 96 / 1440),
                     std::max(1, extent.height() * 96 / 1440));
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
    paintInto(painter, plasmid, extent, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return bytes;
}

QImage renderMapImage(const PlasmidManager& plasmid, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(plasmid.options.opaqueBackground ? colorOf(plasmid.options.backgroundColor)
                                                : QColor(Qt::white));
    QPainter painter(&image);
    paintInto(painter, plasmid, plasmidMapExtent(plasmid).inflated(2, 2),
              QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace orbicle
