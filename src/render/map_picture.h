#pragma once

#include "core/map/map_layout.h"
#include "core/model/geometry_types.h"
#include "render/map_draw_options.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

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

/// The one way a map goes into a picture: it fills `target` (device units of the painter as it
/// is on entry), centred on both axes and inside a margin, its text at one size relative to the
/// target (`unitsPerDevice` map units per device unit, see pictureScale). The background is
/// the caller's. In the classic style the map's extent, grown by 2 units, is fitted centred into
/// the target instead.
void drawMapPicture(QPainter& painter, const PlasmidManager& plasmid, const TextMeasurer& measurer,
                    const QRectF& target, double unitsPerDevice, const MapDrawOptions& options);

/// The measurer the program and the command-line tool lay labels out with (Qt's fonts).
const TextMeasurer& screenMeasurer();

} // namespace orbicle
