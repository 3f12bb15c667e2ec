#include "gui/map/map_painting.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "render/qt_font_factory.h"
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

QPen mapPen(ColorRef color, std::int32_t width) {
    QPen pen(colorOf(color));
    pen.setWidth(std::max(width, 1));
    return pen;
}

void drawLabel(QPainter& painter, const TextObject& text) {
    const StyleText shown = text.DisplayText();
    if (shown.empty())
        return;
    const TextMeasurer& measurer = screenMeasurer();
    const std::int32_t lineHeight = measurer.lineHeight(text.font);
    const std::int32_t margin = lineHeight / 8;
    const std::int32_t usableLeft = text.bounds.left + margin;
    const std::int32_t usableWidth = text.bounds.width() - 2 * margin;
    const int pixelHeight = 2 * std::max(text.font.size, 1);
    std::size_t lineStart = 0;
    std::int32_t top = text.bounds.top;
    while (lineStart <= shown.text.size()) {
        std::size_t lineEnd = shown.text.find('\r', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = shown.text.size();
        const std::int32_t width = measurer.lineWidth(text.font, shown, lineStart, lineEnd);
        std::int32_t x = usableLeft;
        if (text.alignment == kAlignRight)
            x = usableLeft + usableWidth - width;
        else if (text.alignment == kAlignCenter)
            x = usableLeft + (usableWidth - width) / 2;
        for (std::size_t run = lineStart; run < lineEnd;) {
            const std::uint8_t style = shown.styleAt(run);
            std::size_t next = run;
            while (next < lineEnd && shown.styleAt(next) == style)
                ++next;
            const std::string_view chars(shown.text.data() + run, next - run);
            painter.setFont(makeRunFont(text.font, pixelHeight, style));
            painter.setPen(colorOf(text.font.color));
            const QFontMetrics metrics(painter.font());
            painter.drawText(QPointF(x, top + metrics.ascent()), runText(chars, style));
            x += measurer.runWidth(text.font, style, chars);
            run = next;
        }
        top += lineHeight;
        lineStart = lineEnd + 1;
    }
}

void drawLeader(QPainter& painter, const MarkerObject& marker, const QPen& pen) {
    const TRect& box = marker.bounds;
    const std::int32_t nearX = marker.sitePoint.x < box.left ? box.left : box.right;
    const QPoint points[] = {QPoint(nearX, marker.labelPoint.y),
                             QPoint(marker.labelPoint.x, marker.labelPoint.y),
                             QPoint(marker.elbowPoint.x, marker.elbowPoint.y),
                             QPoint(marker.sitePoint.x, marker.sitePoint.y)};
    painter.setPen(pen);
    painter.drawPolyline(points, 4);
}

void drawArcBand(QPainter& painter, const ArcObject& arc, const PlasmidOptions& options) {
    if (arc.geometry.polygon.empty())
        return;
    QPolygon polygon;
    for (const TPoint& p : arc.geometry.polygon)
        polygon << QPoint(p.x, p.y);
    painter.setPen(mapPen(options.arcOutlineColor, 20));
    painter.setBrush(colorOf(arc.color));
    painter.drawPolygon(polygon, Qt::WindingFill);
    painter.setBrush(Qt::NoBrush);
}

void drawObject(QPainter& painter, const ObjectBase& object, const PlasmidOptions& options) {
    switch (object.Kind()) {
    case ObjectKind::Text:
        drawLabel(painter, static_cast<const TextObject&>(object));
        break;
    case ObjectKind::Marker: {
        const auto& marker = static_cast<const MarkerObject&>(object);
        drawLabel(painter, marker);
        drawLeader(painter, marker, mapPen(options.markerColor, options.markerLineWidth));
        break;
    }
    case ObjectKind::Arc: {
        const auto& arc = static_cast<const ArcObject&>(object);
        if (!arc.text.empty()) {
            drawLabel(painter, arc);
            drawLeader(painter, arc, mapPen(options.arcLineColor, options.arcLineWidth));
        }
        drawArcBand(painter, arc, options);
        break;
    }
    }
}

} // namespace

const TextMeasurer& screenMeasurer() {
    static const QtTextMeasurer measurer;
    return measurer;
}

// A plain drawing of the map (plasmid circle or line, labels, leaders, arc bands) used until
// the core map renderer is wired in here.
void paintPlasmid(QPainter& painter, const PlasmidManager& plasmid) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const PlasmidOptions& options = plasmid.options;
    const std::int32_t r = options.radius;
    const TPoint c = plasmid.center;
    if (plasmid.length != 0) {
        painter.setPen(mapPen(options.plasmidLineColor, options.plasmidLineWidth));
        if (plasmid.linear)
            painter.drawLine(c.x - r, c.y, c.x + r, c.y);
        else
            painter.drawEllipse(QPoint(c.x, c.y), r, r);
    }
    const bool arcsLast = options.preciseMarkers;
    for (int pass = 0; pass < 2; ++pass) {
        const bool drawArcs = (pass == 0) != arcsLast;
        for (const auto& object : plasmid.Objects())
            if ((object->Kind() == ObjectKind::Arc) == drawArcs)
                drawObject(painter, *object, options);
    }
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

TRect plasmidMapExtent(const PlasmidManager& plasmid) {
    const std::int32_t half = plasmid.options.radius + plasmid.options.plasmidLineWidth;
    TRect extent{plasmid.center.x - half, plasmid.center.y - half, plasmid.center.x + half,
                 plasmid.center.y + half};
    for (const auto& object : plasmid.Objects())
        extent = extent.united(object->GetBounds());
    return extent;
}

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
