/*
 * Fits a map into a device rectangle. A scale of map units per device unit turns the target into a
 * page size in map units, a layout arranges the map on that page, and a transform maps the result
 * back onto the device. fitMapToTarget centres the drawing's fit bounds in the target, while
 * layoutForTarget only scales and moves the page's corner to the target's corner. The paint
 * functions draw through a QtPainterCanvas between save and restore.
 */
#include "render/map_picture.h"

#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/map_layout_renderer.h"
#include "core/model/plasmid_manager.h"
#include "render/qt_painter_canvas.h"
#include "render/qt_text_measurer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

// Nine inches at 1440 map units per inch.
constexpr double kPictureShortSide = 9 * 1440.0;

/// Maps `bounds` (map units) onto the middle of `target` (device units), as large as fits.
QTransform fitted(const Rect& bounds, const QRectF& target) {
    // Bounds of zero size count as one unit, so the scale below never divides by zero.
    const double width = std::max(bounds.width(), 1);
    const double height = std::max(bounds.height(), 1);
    // Bounds of 1000 by 500 into a 200 by 200 target: the scale is 0.2 and the map is drawn 200 by
    // 100, so offsetY is 50 and the map sits centred vertically.
    const double scale = std::min(target.width() / width, target.height() / height);
    const double offsetX = target.left() + (target.width() - width * scale) / 2;
    const double offsetY = target.top() + (target.height() - height * scale) / 2;
    return QTransform(scale, 0, 0, scale, offsetX - bounds.left * scale,
                      offsetY - bounds.top * scale);
}

} // namespace

const TextMeasurer& screenMeasurer() {
    static const QtTextMeasurer measurer;
    return measurer;
}

double pictureScale(QSizeF size) {
    const double shortSide = std::max(1.0, std::min(size.width(), size.height()));
    // For a 600 by 800 picture: 12960 / 600 = 21.6 map units per pixel.
    return kPictureShortSide / shortSide;
}

MapLayout layoutForTarget(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                          const QRectF& target, double unitsPerDevice, bool bandText,
                          QTransform& toDevice) {
    // A non-positive scale falls back to one map unit per device unit.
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

void paintMapDrawing(QPainter& painter, const MapDrawing& drawing) {
    painter.save();
    QtPainterCanvas canvas(painter);
    drawing.draw(canvas);
    painter.restore();
}

FittedMap fitMapToTarget(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                         const QRectF& target, double unitsPerDevice, bool bandText,
                         const MapDrawOptions& options) {
    const double scale = unitsPerDevice > 0 ? unitsPerDevice : 1.0;
    const auto units = [scale](double device) { return std::int32_t(std::lround(device * scale)); };
    MapPageSpec page;
    page.area = {0, 0, std::max(1, units(target.width())), std::max(1, units(target.height()))};
    page.bandText = bandText;
    page.geometricArcs = options.geometricArcs;
    page.reading = options.reading;
    FittedMap map{options.layout.arrange(plasmid, measurer, page), {}};
    map.toDevice = fitted(map.drawing->fitBounds(), target);
    return map;
}

FittedMap drawMapPicture(QPainter& painter, const PlasmidManager& plasmid,
                         const TextMeasurer& measurer, const QRectF& target, double unitsPerDevice,
                         const MapDrawOptions& options) {
    painter.save();
    FittedMap map = fitMapToTarget(plasmid, measurer, target, unitsPerDevice, true, options);
    // Qt applies the left factor first: map units go to the target's device units, then through
    // the painter's transform as it was on entry.
    painter.setWorldTransform(map.toDevice * painter.worldTransform());
    paintMapDrawing(painter, *map.drawing);
    painter.restore();
    return map;
}

} // namespace orbicle
