#pragma once

#include "core/model/geometry_types.h"

#include <QPoint>
#include <QSize>
#include <QTransform>

namespace orbicle {

/// A window-to-viewport mapping: map units inside the window (origin and extent) land on the
/// device inside the viewport. A device point is (p - windowOrigin) * viewportExtent /
/// windowExtent + viewportOrigin, on each axis separately.
struct DeviceMapping {
    QPoint windowOrigin;
    QSize windowExtent{1, 1};
    QPoint viewportOrigin;
    QSize viewportExtent{1, 1};

    QTransform transform() const;

    /// The same mapping made isotropic: the axis with the larger scale is shrunk (rounding to
    /// nearest) so that one map unit covers the same physical length on both axes. Devices
    /// whose pixels are not square give their resolution per axis.
    DeviceMapping isotropic(int dpiX = 1, int dpiY = 1) const;
};

/// The map window: 1440 map units per inch scaled by the zoom, the window origin at the top-left
/// corner of the view's page rectangle, the viewport origin following the scroll position.
DeviceMapping mapWindowMapping(int dpiX, int dpiY, int zoomPercent, Point pageTopLeft,
                               QPoint scrollPosition);

/// Images: the map extent onto an image, keeping the aspect ratio, touching the top-left corner.
DeviceMapping bitmapExportMapping(const Rect& extent, QSize imageSize);

/// The printer: true size, with the map's origin at the page centre.
DeviceMapping printerMapping(QSize pagePixels, int dpiX, int dpiY);

/// A picture of the map for the clipboard: the extent onto a picture of `pictureSize` device
/// units, whose physical size clipboardPictureSize gives.
DeviceMapping clipboardPictureMapping(const Rect& extent, QSize pictureSize);
/// The physical size of a clipboard picture of the extent, in 0.01 mm.
QSize clipboardPictureSize(const Rect& extent);

} // namespace orbicle
