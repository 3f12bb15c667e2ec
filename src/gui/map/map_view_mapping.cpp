/*
 * Converts between map units and view pixels. mulDivRounded does the integer scaling, and the two
 * extents turn dpi and zoom into pixels per inch. transform, toDevice, toMap and toDeviceArea are
 * all derived from those extents, the page's top-left corner and the scroll offset.
 */
#include "gui/map/map_view_mapping.h"

#include <cmath>
#include <cstdint>

namespace orbicle {

int mulDivRounded(int a, int b, int c) {
    if (c == 0)
        return 0;
    // The product is taken in 64 bits, so dpi x zoom or a coordinate x 1440 does not overflow
    // before the division.
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // The magnitude is rounded first and the sign put back afterwards, so halves go away from
    // zero: 7 x 1 / 2 gives 4, and -7 x 1 / 2 gives -4.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int MapViewMapping::viewportExtentX() const {
    // At 96 dpi and 150 % zoom this gives 96 x 150 / 100 = 144 pixels per inch.
    return mulDivRounded(dpiX, zoom, 100);
}
int MapViewMapping::viewportExtentY() const {
    return mulDivRounded(dpiY, zoom, 100);
}

QTransform MapViewMapping::transform() const {
    const double sx = viewportExtentX() / 1440.0;
    const double sy = viewportExtentY() / 1440.0;
    return QTransform(sx, 0, 0, sy, -pageTopLeft.x * sx - scroll.x(),
                      -pageTopLeft.y * sy - scroll.y());
}

QPoint MapViewMapping::toDevice(Point point) const {
    const QPointF mapped = transform().map(QPointF(point.x, point.y));
    return QPoint(static_cast<int>(std::lround(mapped.x())),
                  static_cast<int>(std::lround(mapped.y())));
}

Point MapViewMapping::toMap(QPoint device) const {
    const int ex = viewportExtentX();
    const int ey = viewportExtentY();
    // A zero extent cannot be inverted, so every pixel then maps to the page corner.
    if (ex == 0 || ey == 0)
        return pageTopLeft;
    // This is the integer inverse of transform. At 144 pixels per inch with no scroll, device x 10
    // gives 10 x 1440 / 144 = 100 map units right of the page corner.
    return {pageTopLeft.x + mulDivRounded(device.x() + scroll.x(), 1440, ex),
            pageTopLeft.y + mulDivRounded(device.y() + scroll.y(), 1440, ey)};
}

QRect MapViewMapping::toDeviceArea(const Rect& rect) const {
    const QRectF mapped = transform().mapRect(
        QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    return mapped.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace orbicle
