// Base pairs to map points and arc outlines.
#include "core/model/arc_object.h"
#include "core/model/stored_geometry/arc_outline.h"
#include "core/model/stored_geometry/map_frame.h"
#include "map_test_support.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Band centre radius 1728. Label circles 288 outside and inside it, at 2016 and 1440.
MapFrame circularFrame(std::int32_t length = 1000) {
    MapFrame frame;
    frame.length = length;
    frame.radius = 1728;
    frame.outerRadius = 2016;
    frame.innerRadius = 1440;
    return frame;
}

// Same radii, linear. Linear offsets scale by the 1728 radius over half the length.
MapFrame linearFrame(std::int32_t length = 1000) {
    MapFrame frame = circularFrame(length);
    frame.linear = true;
    return frame;
}

// Base 0 is at 12 o'clock with y growing downward, so positions run clockwise. 250 of 1000 is a
// quarter turn, to (1728, 0).
TEST(BasePairToPoint, QuarterPositionsLieOnTheAxes) {
    const MapFrame frame = circularFrame();
    EXPECT_EQ(frame.circularPoint(0, 1728), (Point{0, -1728}));   // 12 o'clock
    EXPECT_EQ(frame.circularPoint(250, 1728), (Point{1728, 0}));  // 3 o'clock
    EXPECT_EQ(frame.circularPoint(500, 1728), (Point{0, 1728}));  // 6 o'clock
    EXPECT_EQ(frame.circularPoint(750, 1728), (Point{-1728, 0})); // 9 o'clock
}

TEST(BasePairToPoint, CircularPointsFollowTheCentreAndTruncateTowardZero) {
    MapFrame frame = circularFrame();
    frame.center = {100, -50};
    // 125 bp is 45 degrees: 1000 * sin(pi/4) = 707.1 truncates to 707 on both axes.
    EXPECT_EQ(frame.circularPoint(125, 1000), (Point{100 + 707, -50 - 707}));
    // 875 bp is 315 degrees: x = -707.1 truncates toward zero to -707.
    EXPECT_EQ(frame.circularPoint(875, 1000), (Point{100 - 707, -50 - 707}));
}

TEST(BasePairToPoint, LinearOffsetsRunFromMinusRadiusAndTruncate) {
    const MapFrame frame = linearFrame();
    // Offset is (bp - L/2) * R / (L/2) truncated. For 100 that is -400 * 1728 / 500.
    EXPECT_EQ(frame.linearOffset(0), -1728);
    EXPECT_EQ(frame.linearOffset(500), 0);
    EXPECT_EQ(frame.linearOffset(1000), 1728);
    EXPECT_EQ(frame.linearOffset(100), -1382);    // -1382.4
    EXPECT_EQ(frame.linearOffset(199), -1040);    // -1040.256
    EXPECT_EQ(frame.linearOffset(501), 3);        // 3.456
    EXPECT_EQ(linearFrame(1).linearOffset(0), 0); // no half length: no division by zero
}

TEST(ArcOutline, CircularPolygonHasOneVertexPerFourteenUnitsOnEachEdge) {
    const MapFrame frame = circularFrame();
    auto arc = test::makeArc(100, 100);
    computeArcOutline(*arc, frame);
    // The edges sit 72 either side of 1728, at 1800 and 1656, which is half of makeArc's 144
    // width.
    const ArcGeometry& g = arc->geometry;
    // Outer: trunc(1800 * 2pi/1000 * 100 / 14 + 1) = 81; inner with 1656: 75.
    ASSERT_EQ(g.polygon.size(), 81u + 75u);
    // The outer edge runs from the first base 100 to the last base 199 (start + length - 1). The
    // inner edge then returns from 199 to 100, closing the ring.
    EXPECT_EQ(g.polygon[0], frame.circularPoint(100, 1800));
    EXPECT_EQ(g.polygon[80], frame.circularPoint(199, 1800));
    EXPECT_EQ(g.polygon[81], frame.circularPoint(199, 1656));
    EXPECT_EQ(g.polygon.back(), frame.circularPoint(100, 1656));
    EXPECT_FALSE(g.linearLayout);
    EXPECT_EQ(g.radius, 1728);
}

TEST(ArcOutline, EndArrowheadAddsThreePointsAndShortensTheBody) {
    const MapFrame frame = circularFrame();
    auto arc = test::makeArc(100, 100, kArrowClockwise);
    computeArcOutline(*arc, frame);
    const ArcGeometry& g = arc->geometry;
    // Arrowhead length 1000/(2pi) * 144/1728 = 13.26 bp: the body ends at trunc(199 - 13.26).
    const std::int32_t bodyEnd = 185;
    // Body of 86 bp: outer 70 vertices, inner 64, plus the arrowhead.
    ASSERT_EQ(g.polygon.size(), 70u + 3u + 64u);
    // Index 69 ends the outer edge. 70..72 are the arrowhead: outer arrow line, tip on the centre
    // line at the last base, inner arrow line. 73 starts the inner edge at bodyEnd.
    EXPECT_EQ(g.polygon[69], frame.circularPoint(bodyEnd, 1800));
    EXPECT_EQ(g.polygon[70], frame.circularPoint(bodyEnd, 1728 + 144));
    EXPECT_EQ(g.polygon[71], frame.circularPoint(199, 1728));
    EXPECT_EQ(g.polygon[72], frame.circularPoint(bodyEnd, 1728 - 144));
    EXPECT_EQ(g.polygon[73], frame.circularPoint(bodyEnd, 1656));
    EXPECT_EQ(g.polygon.back(), frame.circularPoint(100, 1656));
    EXPECT_TRUE(g.endCap.arrowhead);
    EXPECT_FALSE(g.startCap.arrowhead);
    EXPECT_EQ(g.endCap.tip, frame.circularPoint(199, 1728));
    EXPECT_EQ(g.endCap.arrowOuter, frame.circularPoint(bodyEnd, 1872));
    EXPECT_EQ(g.startCap.edgeInner, frame.circularPoint(100, 1656));
}

// Here the polygon starts at bodyStart on the outer edge. Its last three points are the arrowhead:
// inner arrow line, the tip at base 100, outer arrow line. The final point is left to join
// polygon[0].
TEST(ArcOutline, StartArrowheadClosesThePolygon) {
    const MapFrame frame = circularFrame();
    auto arc = test::makeArc(100, 100, kArrowAntiClockwise);
    computeArcOutline(*arc, frame);
    const auto& polygon = arc->geometry.polygon;
    const std::int32_t bodyStart = 113; // trunc(100 + 13.26)
    ASSERT_GE(polygon.size(), 4u);
    EXPECT_EQ(polygon[0], frame.circularPoint(bodyStart, 1800));
    const std::size_t n = polygon.size();
    EXPECT_EQ(polygon[n - 4], frame.circularPoint(bodyStart, 1656));
    EXPECT_EQ(polygon[n - 3], frame.circularPoint(bodyStart, 1584));
    EXPECT_EQ(polygon[n - 2], frame.circularPoint(100, 1728));
    EXPECT_EQ(polygon[n - 1], frame.circularPoint(bodyStart, 1872));
}

// One 13.26 bp head fits 14 bp but not 13. Both heads need 26.52 bp, so 26 fails and 27 fits.
TEST(ArcOutline, ArrowheadsLongerThanTheArcAreRemovedForGood) {
    // With L = 1000, R = 1728 and w = 144 one arrowhead is 13.26 bp long.
    struct Case {
        std::int32_t length;
        std::int32_t arrowheads;
        std::int32_t kept;
    };
    const Case cases[] = {
        {13, kArrowClockwise, kArrowNone},     {14, kArrowClockwise, kArrowClockwise},
        {13, kArrowAntiClockwise, kArrowNone}, {26, kArrowBoth, kArrowNone},
        {27, kArrowBoth, kArrowBoth},          {5, kArrowNone, kArrowNone},
    };
    const MapFrame frame = circularFrame();
    for (const Case& c : cases) {
        auto arc = test::makeArc(100, c.length, c.arrowheads);
        computeArcOutline(*arc, frame);
        EXPECT_EQ(arc->arrowheads, c.kept) << c.length << " bp, arrowheads " << c.arrowheads;
        // The polygon is kept non-empty even after the heads are dropped.
        const std::size_t withoutHeads = arc->geometry.polygon.size();
        arc->length = 500; // long enough again: the arrowheads do not come back
        computeArcOutline(*arc, frame);
        EXPECT_EQ(arc->arrowheads, c.kept);
        EXPECT_GT(withoutHeads, 0u);
    }
}

// Each edge is stored as the bounding square of its circle plus start and end points. The start is
// at the later base 199 and the end at 100.
TEST(ArcOutline, EdgesRunCounterClockwiseFromTheLaterBase) {
    const MapFrame frame = circularFrame();
    auto arc = test::makeArc(100, 100);
    computeArcOutline(*arc, frame);
    const ArcGeometry& g = arc->geometry;
    EXPECT_EQ(g.outerEdge.square, (Rect{-1800, -1800, 1800, 1800}));
    EXPECT_EQ(g.outerEdge.start, frame.circularPoint(199, 1800));
    EXPECT_EQ(g.outerEdge.end, frame.circularPoint(100, 1800));
    EXPECT_EQ(g.innerEdge.square, (Rect{-1656, -1656, 1656, 1656}));
    EXPECT_EQ(g.centerLine.start, frame.circularPoint(199, 1728));
    // Arrowhead width 200 % of 144: the arrowhead lines lie 144 units off the centre line.
    EXPECT_EQ(g.arrowOuterLine.square, (Rect{-1872, -1872, 1872, 1872}));
    EXPECT_EQ(g.arrowInnerLine.square, (Rect{-1584, -1584, 1584, 1584}));
}

// 990+20 covers 990..1009 and so crosses 0. Its box therefore straddles x = 0.
TEST(ArcOutline, ArcAcrossTheOriginSpansTheTopOfTheCircle) {
    const MapFrame frame = circularFrame();
    auto arc = test::makeArc(990, 20);
    computeArcOutline(*arc, frame);
    const ArcGeometry& g = arc->geometry;
    EXPECT_EQ(g.polygon.front(), frame.circularPoint(990, 1800));
    EXPECT_LT(g.box.left, 0);
    EXPECT_GT(g.box.right, 0);
    // The outer vertex nearest 12 o'clock (at 1000.6 bp) lies at y = -1799.99, truncated.
    EXPECT_EQ(g.box.top, -1799 - 2);
    // The box has a 2-unit margin. The lowest point is the inner vertex at base 990.
    EXPECT_EQ(g.box.bottom, frame.circularPoint(990, 1656).y + 2);
}

TEST(ArcOutline, LinearPolygonIsTheBandWithItsArrowheads) {
    const MapFrame frame = linearFrame();
    auto plain = test::makeArc(100, 100);
    computeArcOutline(*plain, frame);
    // The band spans offset(100) = -1382 to offset(199) = -1040, at y = ±72. The first point is
    // repeated to close the outline.
    const std::vector<Point> expected = {
        {-1382, -72}, {-1040, -72}, {-1040, 72}, {-1382, 72}, {-1382, -72}};
    EXPECT_EQ(plain->geometry.polygon, expected);
    EXPECT_TRUE(plain->geometry.linearLayout);
    // Box is the band inflated by 2.
    EXPECT_EQ(plain->geometry.box, (Rect{-1384, -74, -1038, 74}));

    // Linear arrowhead length: 500 * 144 / 1728 = 41.67 bp.
    auto both = test::makeArc(100, 100, kArrowBoth);
    computeArcOutline(*both, frame);
    const auto& p = both->geometry.polygon;
    // Two arrowheads add three points each to the 4 corners and the closing repeat.
    ASSERT_EQ(p.size(), 5u + 6u);
    // 100 + 41.67 truncates to 141.
    const std::int32_t bodyStart = frame.linearOffset(141);
    const std::int32_t bodyEnd = frame.linearOffset(157); // trunc(199 - 41.67)
    EXPECT_EQ(p[0], (Point{bodyStart, -72}));
    EXPECT_EQ(p[1], (Point{bodyEnd, -72}));
    EXPECT_EQ(p[2], (Point{bodyEnd, -144}));
    EXPECT_EQ(p[3], (Point{frame.linearOffset(199), 0}));
    EXPECT_EQ(p[4], (Point{bodyEnd, 144}));
    EXPECT_EQ(p[5], (Point{bodyEnd, 72}));
    EXPECT_EQ(p[6], (Point{bodyStart, 72}));
    EXPECT_EQ(p[7], (Point{bodyStart, 144}));
    EXPECT_EQ(p[8], (Point{frame.linearOffset(100), 0}));
    EXPECT_EQ(p[9], (Point{bodyStart, -144}));
    EXPECT_EQ(p[10], p[0]);
}

TEST(ArcOutline, ArrowheadHalfWidthRoundsToNearest) {
    // mulDivRound(a, b, c) gives a * b / c rounded to nearest, with halves away from zero. For
    // example, 145 * 101 / 200 = 73.225 gives 73.
    EXPECT_EQ(mulDivRound(144, 200, 200), 144);
    EXPECT_EQ(mulDivRound(145, 101, 200), 73); // 73.225
    EXPECT_EQ(mulDivRound(3, 50, 200), 1);     // 0.75
    EXPECT_EQ(mulDivRound(1, 100, 200), 1);    // 0.5 rounds away from zero
    EXPECT_EQ(mulDivRound(-1, 100, 200), -1);
}

// A 2e9 bp arc of 2e9 width on a 1000 bp circle still yields at most 200006 vertices. A zero
// radius yields none.
TEST(ArcOutline, CorruptDimensionsGiveABoundedOutline) {
    MapFrame frame = circularFrame(1000);
    auto arc = test::makeArc(0, 2000000000);
    arc->width = 2000000000;
    computeArcOutline(*arc, frame);
    EXPECT_LE(arc->geometry.polygon.size(), 200006u);
    frame.radius = 0;
    computeArcOutline(*arc, frame);
    EXPECT_TRUE(arc->geometry.polygon.empty());
}

} // namespace
} // namespace orbicle
