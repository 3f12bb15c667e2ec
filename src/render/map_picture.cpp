#include "render/map_picture.h"

#include "core/map/map_extent.h"
#include "core/map/map_layout_engine.h"
#include "core/map/map_layout_renderer.h"
#include "core/map/map_renderer.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"
#include "render/qt_painter_canvas.h"
#include "render/qt_text_measurer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

constexpr double kPictureShortSide = 9 * 1440.0;
constexpr std::int32_t kClassicMargin = 2;

} // namespace

MapDrawOptions currentMapDrawOptions() {
    return {currentMapStyle(), GlobalOptions::current().geometricArcs};
}

const TextMeasurer& screenMeasurer() {
    static const QtTextMeasurer measurer;
    return measurer;
}

double pictureScale(QSizeF size) {
    const double shortSide = std::max(1.0, std::min(size.width(), size.height()));
    return kPictureShortSide / shortSide;
}

MapLayout layoutForTarget(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                          const QRectF& target, double unitsPerDevice, bool bandText,
                          QTransform& toDevice) {
    const double scale = unitsPerDevice > 0 ? unitsPerDevice : 1.0;
    const auto units = [scale](double device) { return std::int32_t(std::lround(device * scale)); };
    MapPageSpec page;
    page.area = {0, 0, std::max(1, units(target.width())), std::max(1, units(target.height()))};
    page.bandText = bandText;
    toDevice = QTransform(1 / scale, 0, 0, 1 / scale, target.left(), target.top());
    return layOutMap(plasmid, measurer, page);
}

void paintMapLayout(QPainter& painter, const MapLayout& layout, const TextMeasurer& measurer) {
    painter.save();
    QtPainterCanvas canvas(painter);
    MapLayoutRenderer(canvas, measurer).draw(layout);
    painter.restore();
}

void drawMapPicture(QPainter& painter, const PlasmidManager& plasmid, const TextMeasurer& measurer,
                    const QRectF& target, double unitsPerDevice, const MapDrawOptions& options) {
    painter.save();
    const QTransform device = painter.worldTransform();
    if (options.style == MapStyle::Standard) {
        QTransform toDevice;
        const MapLayout layout =
            layoutForTarget(plasmid, measurer, target, unitsPerDevice, true, toDevice);
        painter.setWorldTransform(toDevice * device);
        paintMapLayout(painter, layout, measurer);
    } else {
        const Rect extent = mapExtent(plasmid).inflated(kClassicMargin, kClassicMargin);
        const double scale = std::min(target.width() / std::max(extent.width(), 1),
                                      target.height() / std::max(extent.height(), 1));
        const double offsetX = target.left() + (target.width() - extent.width() * scale) / 2;
        const double offsetY = target.top() + (target.height() - extent.height() * scale) / 2;
        painter.setWorldTransform(QTransform(scale, 0, 0, scale, offsetX - extent.left * scale,
                                             offsetY - extent.top * scale) *
                                  device);
        QtPainterCanvas canvas(painter);
        MapRenderer(canvas, measurer, options.geometricArcs).drawPlasmid(plasmid);
    }
    painter.restore();
}

} // namespace orbicle
