// Hatch lines clipped to polygons on a fixed device grid.
#include "render/hatch_lines.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

// A fixed 1000 x 1000 device area whose origin anchors the hatch grid and which bounds how many
// lines can be produced.
const QRectF kDevice(0, 0, 1000, 1000);

QPolygonF square(double left, double top, double side) {
    return QPolygonF(
        {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}});
}

// Lines lie 8 units apart starting at 0.5, so the 100-unit square gets rows at 0.5, 8.5 … 96.5,
// which is 13; Cross adds 13 columns for 26, and each diagonal direction gives 25, so
// DiagonalCross gives 50.
TEST(HatchLinesRender, LinesPerPatternOnADeviceGrid) {
    struct Case {
        Hatch hatch;
        std::size_t count;
        QLineF first;
    };
    // A 100-unit square at (0,0): lines every 8 units, half a unit off the grid.
    const Case cases[] = {
        {Hatch::Horizontal, 13, QLineF(0, 0.5, 100, 0.5)},
        {Hatch::Vertical, 13, QLineF(0.5, 0, 0.5, 100)},
        {Hatch::Cross, 26, QLineF(0, 0.5, 100, 0.5)},
        {Hatch::RisingDiagonal, 25, QLineF(0, 1, 1, 0)},
        {Hatch::FallingDiagonal, 25, QLineF(0, 95, 5, 100)},
        {Hatch::DiagonalCross, 50, QLineF(0, 1, 1, 0)},
        {Hatch::None, 0, QLineF()},
    };
    for (const Case& c : cases) {
        const auto lines = hatchLines(square(0, 0, 100), c.hatch, true, kDevice);
        ASSERT_EQ(lines.size(), c.count) << int(c.hatch);
        if (c.count == 0)
            continue;
        const QLineF& first = lines.front();
        // Either end may come first.
        const bool same = (first.p1() == c.first.p1() && first.p2() == c.first.p2()) ||
                          (first.p1() == c.first.p2() && first.p2() == c.first.p1());
        EXPECT_TRUE(same) << int(c.hatch) << ": " << first.x1() << "," << first.y1() << " "
                          << first.x2() << "," << first.y2();
    }
}

TEST(HatchLinesRender, GridStaysPutWhenTheShapeMoves) {
    // The square spans 3 to 23, so of the grid rows 0.5, 8.5, 16.5 and 24.5 only the middle two
    // fall inside, the same rows a square at the origin would use.
    const auto lines = hatchLines(square(3, 3, 20), Hatch::Horizontal, true, kDevice);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y1(), 8.5);
    EXPECT_EQ(lines[1].y1(), 16.5);
}

TEST(HatchLinesRender, FillRuleDecidesTheStarsCentre) {
    // A pentagram around (100,100); the line y = 96.5 runs through its centre pentagon.
    const QPolygonF star({{100, 20}, {147, 165}, {24, 75}, {176, 75}, {53, 165}});
    const auto segmentsAt = [&](bool winding) {
        int count = 0;
        for (const QLineF& line : hatchLines(star, Hatch::Horizontal, winding, kDevice))
            count += line.y1() == 96.5;
        return count;
    };
    // Under winding the centre pentagon is filled, so the row through it is one unbroken segment;
    // under alternate the pentagon is a hole and splits it into two.
    EXPECT_EQ(segmentsAt(true), 1);
    EXPECT_EQ(segmentsAt(false), 2);
}

TEST(HatchLinesRender, HugeShapesAreLimitedToTheDevice) {
    const auto lines = hatchLines(square(-1e9, -1e9, 2e9), Hatch::Horizontal, true, kDevice);
    // Rows every 8 units over a 1000-unit device give about 125, so at most 126 lines however far
    // the shape extends; the two-point polygon below encloses no area and yields none.
    EXPECT_LE(lines.size(), 126u);
    EXPECT_TRUE(hatchLines(QPolygonF({{0, 0}, {10, 10}}), Hatch::Cross, true, kDevice).empty());
}

} // namespace
} // namespace orbicle
