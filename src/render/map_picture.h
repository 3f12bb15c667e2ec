#pragma once

#include "core/map/standard/map_layout.h"
#include "core/model/geometry_types.h"
#include "render/map_draw_options.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <memory>

class QPainter;

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// The map units one device unit stands for in a picture of this size: the shorter side holds
/// nine inches of map, so labels keep one size relative to the picture whatever its pixels.
double pictureScale(QSizeF size);

/// A standard layout made for a target rectangle in device units, `unitsPerDevice` map units
/// to the device unit; `toDevice` receives the mapping from the layout's map units onto the
/// device. `bandText` allows names turned along their bands.
MapLayout layoutForTarget(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                          const QRectF& target, double unitsPerDevice, bool bandText,
                          QTransform& toDevice);

/// Draws a standard layout on a painter whose transform maps the layout's map units.
void paintMapLayout(QPainter& painter, const MapLayout& layout, const TextMeasurer& measurer);

/// A map drawn for a target rectangle, and the mapping of its map units onto the device.
struct FittedMap {
    std::unique_ptr<MapDrawing> drawing;
    QTransform toDevice;
};

/// The map arranged by the options' layout for a target rectangle in device units
/// (`unitsPerDevice` map units to the device unit, see pictureScale), fitted into the target
/// and centred on both axes. `bandText` allows names turned along their bands.
FittedMap fitMapToTarget(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                         const QRectF& target, double unitsPerDevice, bool bandText,
                         const MapDrawOptions& options);

/// Draws a drawing on a painter whose transform maps the drawing's map units.
void paintMapDrawing(QPainter& painter, const MapDrawing& drawing);

/// The one way a map goes into a picture: it fills `target` (device units of the painter as it
/// is on entry), centred on both axes, its text at one size relative to the target
/// (`unitsPerDevice` map units per device unit, see pictureScale). The background is the
/// caller's. Returns the drawing and its mapping.
FittedMap drawMapPicture(QPainter& painter, const PlasmidManager& plasmid,
                         const TextMeasurer& measurer, const QRectF& target, double unitsPerDevice,
                         const MapDrawOptions& options);

/// The measurer the program and the command-line tool lay labels out with (Qt's fonts).
const TextMeasurer& screenMeasurer();

} // namespace orbicle
