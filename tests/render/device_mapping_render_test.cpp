// Map units to device units for the window, images and the printer.
#include "render/device_mapping.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

QPointF mapped(const DeviceMapping& mapping, double x, double y) {
    return mapping.transform().map(QPointF(x, y));
}

TEST(DeviceMappingRender, ZoomedResolutionRoundsToNearest) {
    // 97 dpi at 50 %: 48.5 pixels per inch become 49.
    EXPECT_EQ(mapWindowMapping(97, 97, 50, {}, QPoint()).viewportExtent, QSize(49, 49));
}

TEST(DeviceMappingRender, MapWindowScalesInchesByZoomFromThePageCorner) {
    const DeviceMapping mapping = mapWindowMapping(96, 120, 150, {-2880, -2880}, QPoint(10, 20));
    EXPECT_EQ(mapping.viewportExtent, QSize(144, 180));
    EXPECT_EQ(mapped(mapping, -2880, -2880), QPointF(-10, -20));
    EXPECT_EQ(mapped(mapping, -1440, 0), QPointF(134, 340));
}

TEST(DeviceMappingRender, BitmapExportKeepsAspectAndTouchesTopLeft) {
    struct Case {
        Rect extent;
        QSize image;
        QPointF bottomRight;
    };
    const Case cases[] = {
        {{0, 0, 1000, 500}, {640, 480}, {640, 320}},      // wide: width limits
        {{-100, -100, 400, 900}, {640, 480}, {240, 480}}, // tall: height limits
        {{0, 0, 1000, 750}, {640, 480}, {640, 480}},      // same aspect
    };
    for (const Case& c : cases) {
        const DeviceMapping mapping = bitmapExportMapping(c.extent, c.image);
        EXPECT_EQ(mapped(mapping, c.extent.left, c.extent.top), QPointF(0, 0));
        EXPECT_EQ(mapped(mapping, c.extent.right, c.extent.bottom), c.bottomRight)
            << c.extent.right << "x" << c.extent.bottom;
    }
}

TEST(DeviceMappingRender, PrinterIsTrueSizeAroundThePageCentre) {
    const DeviceMapping square = printerMapping(QSize(2400, 3300), 300, 300);
    EXPECT_EQ(mapped(square, 0, 0), QPointF(1200, 1650));
    EXPECT_EQ(mapped(square, 1440, 1440), QPointF(1500, 1950));
    // Pixels twice as dense across as down: one inch stays one inch on both axes.
    const DeviceMapping oblong = printerMapping(QSize(4800, 3300), 600, 300);
    EXPECT_EQ(mapped(oblong, 1440, 1440), QPointF(2400 + 600, 1650 + 300));
}

TEST(DeviceMappingRender, ClipboardPictureSizeIsInHundredthsOfAMillimetre) {
    EXPECT_EQ(clipboardPictureSize({0, 0, 1440, 2880}), QSize(2540, 5080));
    const DeviceMapping mapping = clipboardPictureMapping({-100, -100, 1340, 1340}, QSize(96, 96));
    EXPECT_EQ(mapped(mapping, 1340, 1340), QPointF(96, 96));
}

} // namespace
} // namespace orbicle
