#pragma once

#include "core/model/geometry_types.h"

#include <QPoint>
#include <QRect>
#include <QTransform>

namespace orbicle {

/// The map window's mapping from map units to the view's pixels: 1440 map units are one inch
/// at 100 % zoom, the top-left corner of the page rectangle is the window origin, and the
/// scroll position moves the viewport.
struct MapViewMapping {
    int dpiX = 96;
    int dpiY = 96;
    int zoom = 100;
    Point pageTopLeft;
    QPoint scroll; ///< pixels scrolled from the page's top-left corner

    /// Pixels per inch at the zoom: dpi x zoom / 100 rounded to nearest.
    int viewportExtentX() const;
    int viewportExtentY() const;

    QTransform transform() const;
    QPoint toDevice(Point point) const;
    Point toMap(QPoint device) const;
    /// A map rectangle in pixels, grown by 2 pixels on every side for invalidation.
    QRect toDeviceArea(const Rect& rect) const;
};

/// a x b / c rounded to nearest, halves away from zero; 0 when c is 0.
int mulDivRounded(int a, int b, int c);

} // namespace orbicle
