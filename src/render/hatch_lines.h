#pragma once

#include "core/map/canvas.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace orbicle {

/// The lines of a hatch pattern inside a polygon, in device coordinates. The lines lie on a
/// grid fixed to the device (every `spacing` units across, as a screen's 8 x 8 hatch brushes
/// do), so neighbouring shapes line up and the spacing does not change with the zoom. Drawing
/// the lines, rather than filling with a pattern brush, keeps hatches in vector files, whose
/// pattern fills would otherwise scale with the map. `winding` selects the non-zero fill rule,
/// else even-odd. Vertical and cross patterns include vertical lines; horizontal and cross
/// horizontal ones; the diagonals run at 45 degrees. Only lines that pass through `visible`
/// are made, so a huge shape costs no more than the device it is drawn on.
std::vector<QLineF> hatchLines(const QPolygonF& polygon, Hatch hatch, bool winding,
                               const QRectF& visible, double spacing = 8.0);

} // namespace orbicle
