/*
 * Builds window-to-viewport mappings for each output: the on-screen map window, bitmap export, the
 * printer and clipboard pictures. Each factory fills a DeviceMapping with a window in map units
 * and a viewport in device units. transform() turns that mapping into a QTransform. Bitmap export
 * and printing also pass through isotropic(), which equalises the physical scale of the two axes.
 * The helpers keep divisors nonzero and round integer scaling to nearest in 64-bit arithmetic.
 */
#include "render/device_mapping.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orbicle {

namespace {

constexpr int kMapUnitsPerInch = 1440;

/// Shrinks a viewport extent by a ratio, rounding to nearest; never to zero.
int shrink(int extent, double ratio) {
    // floor(x + 0.5) rounds to nearest with halves going up: 7 * 0.5 = 3.5 gives 4, and -7 * 0.5 =
    // -3.5 gives -3.
    const int shrunk = int(std::floor(extent * ratio + 0.5));
    if (shrunk != 0)
        return shrunk;
    // A result of zero would collapse that axis of the viewport, so the extent keeps its sign with
    // a magnitude of one.
    return extent < 0 ? -1 : 1;
}

int nonZero(int value) {
    return value == 0 ? 1 : value;
}

/// a * b / c rounded to nearest, halves away from zero; 0 when c is 0.
int scaleRounded(int a, int b, int c) {
    if (c == 0)
        return 0;
    // The product is widened to 64 bits so that it cannot overflow before the division.
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::abs(std::int64_t(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Example: scaleRounded(96, 150, 100) gives a product of 14400 and a half of 50, and (14400 +
    // 50) / 100 = 144. scaleRounded(-5, 1, 2) gives (5 + 1) / 2 = 3, negated to -3.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return int(negative ? -magnitude : magnitude);
}

} // namespace

QTransform DeviceMapping::transform() const {
    // The scale on each axis is viewport extent over window extent. For example, 144 pixels over
    // 1440 units is 0.1 pixel per map unit.
    const double sx = double(viewportExtent.width()) / nonZero(windowExtent.width());
    const double sy = double(viewportExtent.height()) / nonZero(windowExtent.height());
    // The translation sends windowOrigin onto viewportOrigin, matching (p - wo) * s + vo.
    return QTransform(sx, 0, 0, sy, viewportOrigin.x() - windowOrigin.x() * sx,
                      viewportOrigin.y() - windowOrigin.y() * sy);
}

DeviceMapping DeviceMapping::isotropic(int dpiX, int dpiY) const {
    // Physical length of one map unit on each axis, in inches times a common factor.
    const double xdim = std::fabs(double(viewportExtent.width()) /
                                  (double(nonZero(dpiX)) * nonZero(windowExtent.width())));
    const double ydim = std::fabs(double(viewportExtent.height()) /
                                  (double(nonZero(dpiY)) * nonZero(windowExtent.height())));
    DeviceMapping adjusted = *this;
    // Example: with xdim 2 and ydim 1, the width is shrunk by 0.5, which halves the x scale so it
    // matches y.
    if (xdim > ydim)
        adjusted.viewportExtent.setWidth(shrink(viewportExtent.width(), ydim / xdim));
    else if (ydim > xdim)
        adjusted.viewportExtent.setHeight(shrink(viewportExtent.height(), xdim / ydim));
    return adjusted;
}

DeviceMapping mapWindowMapping(int dpiX, int dpiY, int zoomPercent, Point pageTopLeft,
                               QPoint scrollPosition) {
    DeviceMapping mapping;
    mapping.windowOrigin = QPoint(pageTopLeft.x, pageTopLeft.y);
    mapping.windowExtent = QSize(kMapUnitsPerInch, kMapUnitsPerInch);
    // The origin is negated so that scrolling right by 100 moves the map 100 pixels left.
    mapping.viewportOrigin = -scrollPosition;
    mapping.viewportExtent =
        QSize(scaleRounded(dpiX, zoomPercent, 100), scaleRounded(dpiY, zoomPercent, 100));
    return mapping;
}

DeviceMapping bitmapExportMapping(const Rect& extent, QSize imageSize) {
    DeviceMapping mapping;
    mapping.windowOrigin = QPoint(extent.left, extent.top);
    mapping.windowExtent = QSize(nonZero(extent.width()), nonZero(extent.height()));
    mapping.viewportExtent = imageSize;
    // With the default dpi of 1 on each axis, image pixels are treated as square.
    return mapping.isotropic();
}

DeviceMapping printerMapping(QSize pagePixels, int dpiX, int dpiY) {
    DeviceMapping mapping;
    // The window is the page in map units: 4800 pixels at 600 dpi gives 4800 * 1440 / 600 = 11520
    // units, which is 8 inches.
    mapping.windowExtent =
        QSize(nonZero(scaleRounded(pagePixels.width(), kMapUnitsPerInch, dpiX)),
              nonZero(scaleRounded(pagePixels.height(), kMapUnitsPerInch, dpiY)));
    mapping.viewportExtent = pagePixels;
    // The window origin stays at (0, 0), so map point (0, 0) lands on the page centre.
    mapping.viewportOrigin = QPoint(pagePixels.width() / 2, pagePixels.height() / 2);
    return mapping.isotropic(dpiX, dpiY);
}

DeviceMapping clipboardPictureMapping(const Rect& extent, QSize pictureSize) {
    DeviceMapping mapping;
    mapping.windowOrigin = QPoint(extent.left, extent.top);
    mapping.windowExtent = QSize(nonZero(extent.width()), nonZero(extent.height()));
    mapping.viewportExtent = pictureSize;
    return mapping;
}

QSize clipboardPictureSize(const Rect& extent) {
    // An inch is 2540 hundredths of a millimetre, so 1440 units give 2540. Division truncates
    // toward zero.
    return QSize(int(std::int64_t(extent.width()) * 2540 / kMapUnitsPerInch),
                 int(std::int64_t(extent.height()) * 2540 / kMapUnitsPerInch));
}

} // namespace orbicle
