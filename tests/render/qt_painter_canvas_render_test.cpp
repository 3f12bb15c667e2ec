// The QPainter canvas, checked on small images.
#include "core/model/style_text.h"
#include "render/qt_font_factory.h"
#include "render/qt_painter_canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace orbicle {
namespace {

// pixel() on an RGB32 image reports alpha as FF, so opaque white compares as 0xFFFFFFFF.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

/// Draws on a white 200 x 200 image with the map origin at its centre and `scale` device
/// pixels per map unit.
QImage paint(const std::function<void(Canvas&)>& draw, double scale = 1.0) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scale, then a 100-pixel offset, so map point (0, 0) lands at pixel (100, 100).
    painter.setWorldTransform(QTransform(scale, 0, 0, scale, 100, 100));
    QtPainterCanvas canvas(painter);
    draw(canvas);
    // Ending the painter before returning makes sure all drawing has reached the image.
    painter.end();
    return image;
}

bool isInk(const QImage& image, int x, int y) {
    return image.pixel(x, y) != kWhitePixel;
}

TEST(QtPainterCanvasRender, ArcRunsCounterClockwiseFromStartToEnd) {
    // From 3 o'clock to 12 o'clock counter-clockwise: the upper right quarter only.
    const QImage image = paint([](Canvas& c) {
        c.setPen(Pen{kBlack, 3});
        // The points mark where the arc starts and ends on the circle; 57 is about 80·cos 45°
        // (56.6), the middle of each quarter, so one probe lies in each quadrant.
        c.drawArc({-80, -80, 80, 80}, {80, 0}, {0, -80});
    });
    EXPECT_TRUE(isInk(image, 100 + 57, 100 - 57));
    EXPECT_FALSE(isInk(image, 100 - 57, 100 - 57));
    EXPECT_FALSE(isInk(image, 100 - 57, 100 + 57));
    EXPECT_FALSE(isInk(image, 100 + 57, 100 + 57));
}

TEST(QtPainterCanvasRender, ArcFromTwelveToThreeTakesTheLongWayRound) {
    const QImage image = paint([](Canvas& c) {
        c.setPen(Pen{kBlack, 3});
        // With start and end swapped, the counter-clockwise run from 12 to 3 o'clock covers three
        // quarters and leaves the upper right one empty.
        c.drawArc({-80, -80, 80, 80}, {0, -80}, {80, 0});
    });
    EXPECT_FALSE(isInk(image, 100 + 57, 100 - 57));
    EXPECT_TRUE(isInk(image, 100 - 57, 100 - 57));
    EXPECT_TRUE(isInk(image, 100 - 57, 100 + 57));
    EXPECT_TRUE(isInk(image, 100 + 57, 100 + 57));
}

TEST(QtPainterCanvasRender, HatchGapsShowTheBackgroundColour) {
    const QImage image = paint([](Canvas& c) {
        c.setPen(Pen{kBlack, 0, true});
        c.setBrush(Brush{Brush::Kind::Hatched, kBlack, Hatch::Vertical});
        c.setBackgroundColor(makeColor(255, 0, 0));
        c.drawPolygon({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    });
    int black = 0, red = 0, other = 0;
    // Pixels 60 to 139 lie inside the square, which spans 50 to 150 after the offset; thin lines
    // spaced apart mean red outnumbers black, and no other colour means the hatch is drawn without
    // blended edge shades.
    for (int x = 60; x < 140; ++x) {
        const QRgb pixel = image.pixel(x, 100);
        if (pixel == qRgb(0, 0, 0))
            ++black;
        else if (pixel == qRgb(255, 0, 0))
            ++red;
        else
            ++other;
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(red, black);
    EXPECT_EQ(other, 0);
}

TEST(QtPainterCanvasRender, SolidPolygonUsesTheWindingRule) {
    // A pentagram: its centre is inside under the winding rule, a hole under alternate.
    const std::vector<Point> star = {{0, -80}, {47, 65}, {-76, -25}, {76, -25}, {-47, 65}};
    for (const bool winding : {true, false}) {
        const QImage image = paint([&](Canvas& c) {
            c.setPen(Pen{kBlack, 0, true});
            c.setBrush(Brush{Brush::Kind::Solid, makeColor(0, 0, 255)});
            c.setWindingFill(winding);
            c.drawPolygon(star);
        });
        // Pixel (100, 100) is the star's centre, blue only under the winding rule.
        EXPECT_EQ(image.pixel(100, 100) == qRgb(0, 0, 255), winding);
    }
}

TEST(QtPainterCanvasRender, ThinPensStayVisibleWhenScaledDown) {
    // 20 map units at a hundredth of a pixel each would vanish; a line stays one pixel wide.
    const QImage image = paint(
        [](Canvas& c) {
            c.setPen(Pen{kBlack, 20});
            // At 0.01 pixels per unit the pen would be 0.2 pixels wide; the line runs past both
            // image edges and must show at row 99 or 100, depending on rounding, but not 10 rows
            // above.
            c.drawPolyline({{-5000, 0}, {5000, 0}});
        },
        0.01);
    EXPECT_TRUE(isInk(image, 100, 100) || isInk(image, 100, 99));
    EXPECT_FALSE(isInk(image, 100, 90));
}

TEST(QtPainterCanvasRender, TextRunIsDrawnBelowItsTopInTheFontColour) {
    FontDescr font;
    font.size = 200; // 400 map units, 40 pixels at this scale
    font.color = makeColor(0, 0, 255);
    const QImage image = paint(
        [&](Canvas& c) {
            // The run starts at map (-800, 0), pixel (20, 100), and the text must lie below that
            // top; the blue test allows for smoothed glyph edges.
            c.drawTextRun({-800, 0}, font, StyleText::kBold, "HH");
        },
        0.1);
    bool blueAbove = false, blueBelow = false;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.blue() > 200 && colour.red() < 100) {
                (y < 100 ? blueAbove : blueBelow) = true;
            }
        }
    }
    EXPECT_FALSE(blueAbove);
    EXPECT_TRUE(blueBelow);
}

TEST(QtPainterCanvasRender, SymbolRunsShowGreekLetters) {
    // The symbol flag maps Latin letters to Greek (a to α, D to Δ, b to β) and leaves digits as
    // they are; without it text is unchanged.
    EXPECT_EQ(runText("a", StyleText::kPlain | StyleText::kSymbol), QString::fromUtf8("α"));
    EXPECT_EQ(runText("Db2", StyleText::kPlain | StyleText::kSymbol), QString::fromUtf8("Δβ2"));
    EXPECT_EQ(runText("a", StyleText::kPlain | StyleText::kItalic), QString("a"));
}

} // namespace
} // namespace orbicle
