// Drawing a plasmid onto the recording canvas: what is drawn, with which pens and brushes, and
// in which order.
#include "core/map/classic/arc_band_renderer.h"
#include "core/map/classic/map_renderer.h"
#include "core/map/recording_canvas.h"
#include "core/map/styled_text_renderer.h"
#include "core/model/arc_object.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbicle {
namespace {

using Op = CanvasCall::Op;

// FixedTextMeasurer with the default 12 pt font: line height 270, characters 120 wide (bold
// 135), so the text inset is 270 / 8 = 33.
constexpr std::int32_t kLine = 270;
constexpr std::int32_t kChar = 120;
constexpr std::int32_t kInset = 33;

// Every test measures with the same fixed-width measurer, which makes the positions in the
// expected strings exact.
const TextMeasurer& measurer() {
    return FixedTextMeasurer::instance();
}

// The label box lies right of the circle at x 2100–2700 and is left-aligned. Its text is drawn at
// 2100 + 33 = 2133. The leader runs from the label point through the elbow to the site.
std::unique_ptr<MarkerObject> makeMarker(const std::string& label, std::int32_t position) {
    auto marker = std::make_unique<MarkerObject>(StyleText(label), position);
    marker->bounds = {2100, -300, 2100 + 600, -300 + kLine};
    marker->alignment = kAlignLeft;
    marker->sitePoint = {1700, -400};
    marker->elbowPoint = {1800, -350};
    marker->labelPoint = {2050, -165};
    return marker;
}

/// A circular arc laid out by hand: a band between radius 1656 and 1800 from 3 to 6 o'clock
/// with an arrowhead at its end.
std::unique_ptr<ArcObject> makeArc(const std::string& label,
                                   std::int32_t arrows = kArrowClockwise) {
    // The numbered-label test expects "(250-499)" from these two numbers.
    auto arc = std::make_unique<ArcObject>(StyleText(label), 250, 250, arrows);
    arc->bounds = {-1200, 900, -1200 + 480, 900 + kLine};
    arc->sitePoint = {1222, 1222};
    arc->elbowPoint = {1222, 1222};
    arc->labelPoint = {1018, 1018};
    arc->color = makeColor(255, 0, 0);
    ArcGeometry& g = arc->geometry;
    g.center = {0, 0};
    g.radius = 1728;
    g.polygon = {{1800, 0}, {1273, 1273}, {0, 1900}, {0, 1728}, {0, 1556}, {1171, 1171}, {1656, 0}};
    g.box = {-2, -2, 1902, 1902};
    // Each edge's start lies at the later base, its end at the earlier one.
    g.outerEdge = {{-1800, -1800, 1800, 1800}, {100, 1797}, {1800, 0}};
    g.innerEdge = {{-1656, -1656, 1656, 1656}, {92, 1653}, {1656, 0}};
    g.centerLine = {{-1728, -1728, 1728, 1728}, {0, 1728}, {1728, 0}};
    // The arrow lines lie 100 beyond each edge, at radius 1900 and 1556, and carry the arrowhead's
    // barbs.
    g.arrowOuterLine = {{-1900, -1900, 1900, 1900}, {105, 1897}, {1900, 0}};
    g.arrowInnerLine = {{-1556, -1556, 1556, 1556}, {86, 1553}, {1556, 0}};
    return arc;
}

std::unique_ptr<TextObject> makeText(const std::string& text) {
    auto object = std::make_unique<TextObject>(StyleText(text));
    object->bounds = {-300, -300, 300, -300 + kLine};
    return object;
}

/// A circular plasmid of 1000 bp whose objects are appended without any layout.
struct PlasmidFixture {
    PlasmidManager plasmid;
    PlasmidFixture() { plasmid.length = 1000; }
    // Ownership passes to the plasmid. The raw pointer lets a test adjust the object afterwards or
    // draw it as an owned object.
    template <typename T> T* add(std::unique_ptr<T> object) {
        T* raw = object.get();
        plasmid.appendStored(std::move(object));
        return raw;
    }
    RecordingCanvas draw(bool geometricArcs = true) {
        RecordingCanvas canvas;
        MapRenderer(canvas, measurer(), geometricArcs).drawPlasmid(plasmid);
        return canvas;
    }
};

std::vector<std::string> describeAll(const std::vector<CanvasCall>& calls) {
    std::vector<std::string> lines;
    for (const CanvasCall& call : calls)
        lines.push_back(call.describe());
    return lines;
}

/// Index of the first call whose description starts with the prefix, or -1.
int indexOf(const RecordingCanvas& canvas, const std::string& prefix) {
    const auto& calls = canvas.calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].describe().rfind(prefix, 0) == 0)
            return int(i);
    return -1;
}

// A length of 0 draws no backbone, only the hollow brush and the objects. A linear plasmid draws a
// horizontal line from −radius to +radius through the centre. The colour is written with its
// components reversed, so makeColor(0, 255, 0) reads #00ff00 and makeColor(255, 0, 0) reads
// #0000ff.
TEST(MapRenderPlasmid, CircleLineOrNothingByTopology) {
    struct Case {
        std::int32_t length;
        bool linear;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1000, false, {"brush hollow", "pen 40 #00ff00", "ellipse [-1728,-1728,1728,1728]"}},
        {1000, true, {"brush hollow", "pen 40 #00ff00", "polyline (-1728,0) (1728,0)"}},
        {0, false, {"brush hollow", "text (-300,-300) 120 0x80 \"Title\""}},
    };
    for (const Case& c : cases) {
        PlasmidFixture f;
        f.plasmid.length = c.length;
        f.plasmid.linear = c.linear;
        f.plasmid.options.plasmidLineWidth = 40;
        f.plasmid.options.plasmidLineColor = makeColor(0, 255, 0);
        if (c.length == 0)
            f.add(makeText("Title"));
        EXPECT_EQ(describeAll(f.draw().calls()), c.expected) << "length " << c.length;
    }
}

TEST(MapRenderPlasmid, CircleFollowsTheCentre) {
    PlasmidFixture f;
    f.plasmid.center = {100, -50};
    f.plasmid.options.radius = 1000;
    // Radius 1000 around (100, −50) gives [−900, −1050, 1100, 950].
    EXPECT_EQ(f.draw().callsOf(Op::Ellipse).at(0).rect, (Rect{-900, -1050, 1100, 950}));
}

// Without preciseMarkers the arc is drawn first. With it the arc is drawn after the text and the
// marker, so its band polygon comes later in the calls than the marker's text at 2133.
TEST(MapRenderPlasmid, PreciseMarkersDrawsArcsOverTheOtherObjects) {
    for (const bool precise : {false, true}) {
        PlasmidFixture f;
        f.plasmid.options.preciseMarkers = precise;
        f.add(makeText("T"));
        f.add(makeArc("A"));
        f.add(makeMarker("M", 100));
        const RecordingCanvas canvas = f.draw();
        const std::vector<std::string> expectedTexts =
            precise ? std::vector<std::string>{"T", "M", "A"}
                    : std::vector<std::string>{"A", "T", "M"};
        EXPECT_EQ(canvas.texts(), expectedTexts) << "precise " << precise;
        const int band = indexOf(canvas, "polygon");
        const int marker = indexOf(canvas, "text (2133,-300)");
        ASSERT_GE(band, 0);
        ASSERT_GE(marker, 0);
        EXPECT_EQ(band > marker, precise);
    }
}

TEST(MapRenderLabels, NumberSuffixesAndEmptyLabels) {
    struct Case {
        const char* what;
        bool owned;
        bool numbered;
        std::string label;
        bool isArc;
        std::vector<std::string> texts;
    };
    // Markers always show their number when they have no label, whether or not numbering is on. An
    // arc with no label draws no text at all. An owned arc's number is its range.
    const Case cases[] = {
        {"empty marker", true, false, "", false, {"(42)"}},
        {"empty marker, numbered", true, true, "", false, {"(42)"}},
        {"marker, numbered", true, true, "EcoRI", false, {"EcoRI (42)"}},
        {"marker, not numbered", true, false, "EcoRI", false, {"EcoRI"}},
        {"ownerless empty marker", false, false, "", false, {"(42)"}},
        {"arc, numbered", true, true, "lacZ", true, {"lacZ (250-499)"}},
        {"arc, not numbered", true, false, "lacZ", true, {"lacZ"}},
        {"empty arc, numbered", true, true, "", true, {}},
        {"ownerless empty arc", false, false, "", true, {}},
    };
    for (const Case& c : cases) {
        PlasmidFixture f;
        f.plasmid.options.markerNumberedLabels = c.numbered;
        f.plasmid.options.arcNumberedLabels = c.numbered;
        std::unique_ptr<ObjectBase> object;
        if (c.isArc)
            object = makeArc(c.label);
        else
            object = makeMarker(c.label, 42);
        RecordingCanvas canvas;
        MapRenderer renderer(canvas, measurer(), true);
        if (c.owned)
            renderer.drawObject(*f.add(std::move(object)));
        else
            renderer.drawObject(*object);
        EXPECT_EQ(canvas.texts(), c.texts) << c.what;
        // An arc without a label draws no leader either; the band's outline remains.
        const std::size_t leaders = c.isArc && c.label.empty() ? 2u : (c.isArc ? 3u : 1u);
        EXPECT_EQ(canvas.callsOf(Op::Polyline).size(), leaders) << c.what;
    }
}

TEST(MapRenderLabels, LeaderStartsAtTheNearEdgeOfTheLabel) {
    PlasmidFixture f;
    f.plasmid.options.markerColor = makeColor(0, 0, 255);
    f.plasmid.options.markerLineWidth = 50;
    f.add(makeMarker("R", 100));
    MarkerObject* left = f.add(makeMarker("L", 700));
    // A right-aligned label left of the circle: its text starts at −2100 − 33 − 120 = −2253, the
    // right edge minus the inset minus the width of "L". Its leader starts at that right edge, x
    // −2100, at the label point's height.
    left->bounds = {-2700, -300, -2100, -30};
    left->alignment = kAlignRight;
    left->sitePoint = {-1700, -400};
    left->elbowPoint = {-1800, -350};
    left->labelPoint = {-2050, -165};
    const auto lines = describeAll(f.draw().calls());
    const std::vector<std::string> expectedTail = {
        "text (2133,-300) 120 0x80 \"R\"",
        "pen 50 #ff0000",
        "polyline (2100,-165) (2050,-165) (1800,-350) (1700,-400)",
        "text (-2253,-300) 120 0x80 \"L\"",
        "pen 50 #ff0000",
        "polyline (-2100,-165) (-2050,-165) (-1800,-350) (-1700,-400)",
    };
    ASSERT_GE(lines.size(), expectedTail.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), expectedTail);
}

TEST(MapRenderLabels, LeaderPensOfOwnedAndOwnerlessObjects) {
    PlasmidFixture f;
    f.plasmid.options.arcLineColor = makeColor(1, 2, 3);
    f.plasmid.options.arcLineWidth = 45;
    f.plasmid.options.markerColor = makeColor(9, 9, 9);
    f.plasmid.options.markerLineWidth = 70;
    const auto ownerless = makeMarker("M", 1);
    const auto ownerlessArc = makeArc("A");
    ArcObject* arc = f.add(makeArc("A"));
    RecordingCanvas canvas;
    MapRenderer renderer(canvas, measurer(), true);
    renderer.drawObject(*arc);
    renderer.drawObject(*ownerless);
    renderer.drawObject(*ownerlessArc);
    const auto pens = describeAll(canvas.callsOf(Op::SetPen));
    // Owned arc: leader, no-pen fill, outline; ownerless marker; ownerless arc likewise.
    EXPECT_EQ(pens, (std::vector<std::string>{"pen 45 #030201", "pen null", "pen 20 #000000",
                                              "pen 20 #000000", "pen 20 #000000", "pen null",
                                              "pen 20 #000000"}));
}

TEST(MapRenderText, RunsLinesAndAlignment) {
    // "ab" with a bold "b", a carriage return, then "c" in the symbol font: the lines are 255 and
    // 120 wide inside a box 600 wide, usable from 33 to 567.
    const StyleText text("ab\rc", std::string{char(0x80), char(0x81), char(0x80), char(0x84)});
    const Rect box{0, 1000, 600, 1000 + 2 * kLine};
    struct Case {
        std::uint16_t alignment;
        std::int32_t firstLineX;
        std::int32_t secondLineX;
    };
    // Centring uses the usable width 600 − 2·33 = 534, so (534 − 255) / 2 = 139 and the first line
    // starts at 172. The unknown alignment 99 falls back to left.
    const Case cases[] = {
        {kAlignLeft, kInset, kInset},
        {kAlignRight, 600 - kInset - 255, 600 - kInset - kChar},
        {kAlignCenter, kInset + (534 - 255) / 2, kInset + (534 - kChar) / 2},
        {99, kInset, kInset},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        drawStyledText(canvas, measurer(), FontDescr{}, text, box, c.alignment);
        const auto runs = describeAll(canvas.calls());
        EXPECT_EQ(runs,
                  (std::vector<std::string>{
                      "text (" + std::to_string(c.firstLineX) + ",1000) 120 0x80 \"a\"",
                      "text (" + std::to_string(c.firstLineX + kChar) + ",1000) 120 0x81 \"b\"",
                      "text (" + std::to_string(c.secondLineX) + ",1270) 120 0x84 \"c\""}))
            << "alignment " << c.alignment;
    }
}

TEST(MapRenderText, EmptyLinesAdvanceAndShortStyleStringsArePlain) {
    // The style string covers only "x". The characters after it are plain 0x80. The empty middle
    // line still advances, so "y" is drawn at 2·270 = 540.
    StyleText text("x\r\ry", std::string{char(0x82)});
    RecordingCanvas canvas;
    drawStyledText(canvas, measurer(), FontDescr{}, text, {0, 0, 1000, 3 * kLine}, kAlignLeft);
    EXPECT_EQ(
        describeAll(canvas.calls()),
        (std::vector<std::string>{"text (33,0) 120 0x82 \"x\"", "text (33,540) 120 0x80 \"y\""}));
}

TEST(MapRenderText, RunsKeepTheObjectsFont) {
    PlasmidFixture f;
    auto text = makeText("Hi");
    text->font.color = makeColor(10, 20, 30);
    text->font.faceName = "Times";
    f.add(std::move(text));
    const auto runs = f.draw().callsOf(Op::TextRun);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].font.color, makeColor(10, 20, 30));
    EXPECT_EQ(runs[0].font.faceName, "Times");
}

TEST(MapRenderArcs, FillBrushes) {
    struct Case {
        std::int32_t fill;
        Brush expected;
    };
    const ColorRef red = makeColor(255, 0, 0);
    // Fills 1–6 choose a black hatch. 0 and the out-of-range values 7 and −1 fill solid in the
    // arc's colour.
    const Case cases[] = {
        {0, {Brush::Kind::Solid, red, Hatch::None}},
        {1, {Brush::Kind::Hatched, kBlack, Hatch::RisingDiagonal}},
        {2, {Brush::Kind::Hatched, kBlack, Hatch::Cross}},
        {3, {Brush::Kind::Hatched, kBlack, Hatch::DiagonalCross}},
        {4, {Brush::Kind::Hatched, kBlack, Hatch::FallingDiagonal}},
        {5, {Brush::Kind::Hatched, kBlack, Hatch::Horizontal}},
        {6, {Brush::Kind::Hatched, kBlack, Hatch::Vertical}},
        {7, {Brush::Kind::Solid, red, Hatch::None}},
        {-1, {Brush::Kind::Solid, red, Hatch::None}},
    };
    for (const Case& c : cases) {
        auto arc = makeArc("A");
        arc->fill = c.fill;
        EXPECT_EQ(arcFillBrush(*arc), c.expected) << "fill " << c.fill;
        RecordingCanvas canvas;
        drawArcBand(canvas, *arc, ArcBandStyle{});
        EXPECT_EQ(canvas.callsOf(Op::SetBrush).at(0).brush, c.expected);
        // Hatch gaps show the arc colour.
        EXPECT_EQ(canvas.callsOf(Op::SetBackgroundColor).at(0).color, red);
    }
}

TEST(MapRenderArcs, PolygonOutlineWithoutGeometricArcs) {
    auto arc = makeArc("A");
    RecordingCanvas canvas;
    // Without geometric arcs the band is one polygon drawn with the outline pen. makeColor(0, 0,
    // 128) appears as #800000 because of the reversed component order.
    drawArcBand(canvas, *arc, ArcBandStyle{makeColor(0, 0, 128), false});
    const auto lines = describeAll(canvas.calls());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"brush solid #0000ff", "background #0000ff", "fill winding",
                                        "pen 20 #800000"}));
    EXPECT_EQ(canvas.calls()[4].op, Op::Polygon);
    EXPECT_EQ(canvas.calls()[4].points, arc->geometry.polygon);
}

TEST(MapRenderArcs, GeometricOutlineWithArrowheadAtTheEnd) {
    auto arc = makeArc("A", kArrowClockwise);
    RecordingCanvas canvas;
    // The geometric outline fills the polygon with a null pen first. It then strokes both edges as
    // arcs, and closes the ends with polylines: the arrowhead at the end and a plain joint at the
    // start.
    drawArcBand(canvas, *arc, ArcBandStyle{kBlack, true});
    const auto lines = describeAll(canvas.calls());
    const std::vector<std::string> expected = {
        "brush solid #0000ff",
        "background #0000ff",
        "fill winding",
        "pen null",
        lines.at(4), // the polygon, filled without outline
        "pen 20 #000000",
        // Edges run clockwise from their end to their start; the canvas goes back from start.
        "arc [-1800,-1800,1800,1800] (100,1797) (1800,0)",
        "arc [-1656,-1656,1656,1656] (92,1653) (1656,0)",
        "polyline (100,1797) (105,1897) (0,1728) (86,1553) (92,1653)",
        "polyline (1656,0) (1800,0)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(canvas.calls().at(4).points, arc->geometry.polygon);
}

TEST(MapRenderArcs, GeometricEndsByArrowheads) {
    struct Case {
        std::int32_t arrows;
        std::string endClosure;
        std::string startClosure;
    };
    // An arrowhead closure runs from the outer base out to the outer arrow line, to the tip on the
    // centre line, to the inner arrow line and back to the inner base. A plain end runs straight
    // from the inner base to the outer base.
    const Case cases[] = {
        {kArrowNone, "polyline (92,1653) (100,1797)", "polyline (1656,0) (1800,0)"},
        {kArrowAntiClockwise, "polyline (92,1653) (100,1797)",
         "polyline (1800,0) (1900,0) (1728,0) (1556,0) (1656,0)"},
        {kArrowBoth, "polyline (100,1797) (105,1897) (0,1728) (86,1553) (92,1653)",
         "polyline (1800,0) (1900,0) (1728,0) (1556,0) (1656,0)"},
    };
    for (const Case& c : cases) {
        auto arc = makeArc("A", c.arrows);
        RecordingCanvas canvas;
        drawArcBand(canvas, *arc, ArcBandStyle{});
        EXPECT_EQ(describeAll(canvas.callsOf(Op::Polyline)),
                  (std::vector<std::string>{c.endClosure, c.startClosure}))
            << "arrows " << c.arrows;
    }
}

TEST(MapRenderArcs, ShortEdgesAreSkipped) {
    auto arc = makeArc("A", kArrowNone);
    // Outer edge ends 5 units apart on both axes: skipped; inner edge 6 apart on x: drawn.
    arc->geometry.outerEdge.start = {1800, 0};
    arc->geometry.outerEdge.end = {1795, 5};
    arc->geometry.innerEdge.start = {1656, 0};
    arc->geometry.innerEdge.end = {1650, 5};
    RecordingCanvas canvas;
    drawArcBand(canvas, *arc, ArcBandStyle{});
    const auto arcs = canvas.callsOf(Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // Only the inner edge, 6 apart on x, survives.
    EXPECT_EQ(arcs[0].rect, arc->geometry.innerEdge.square);
}

TEST(MapRenderArcs, GeometricArcsSwitchAppliesToOwnedArcsOnly) {
    for (const bool geometric : {false, true}) {
        PlasmidFixture f;
        f.add(makeArc("A"));
        // The switch decides between arcs and a single polygon only for arcs drawn through the
        // plasmid. An ownerless arc drawn with drawObject gets both geometric edges either way.
        EXPECT_EQ(f.draw(geometric).callsOf(Op::Arc).size(), geometric ? 2u : 0u);
        const auto ownerless = makeArc("A");
        RecordingCanvas canvas;
        MapRenderer(canvas, measurer(), geometric).drawObject(*ownerless);
        EXPECT_EQ(canvas.callsOf(Op::Arc).size(), 2u);
    }
}

TEST(MapRenderArcs, LinearBandIsThePolygonWithItsOutline) {
    auto arc = makeArc("A", kArrowNone);
    arc->geometry.linearLayout = true;
    arc->geometry.polygon = {{-100, -72}, {100, -72}, {100, 72}, {-100, 72}, {-100, -72}};
    RecordingCanvas canvas;
    drawArcBand(canvas, *arc, ArcBandStyle{makeColor(0, 128, 0), true});
    // A linear band sets no fill mode and has no null-pen pass. Its polygon is filled and outlined
    // in a single call.
    EXPECT_EQ(canvas.transcript(),
              "brush solid #0000ff\n"
              "background #0000ff\n"
              "pen 20 #008000\n"
              "polygon 5 (-100,-72) (100,-72) (100,72) (-100,72) (-100,-72)\n");
}

TEST(MapRenderArcs, ArcWithoutOutlineDrawsNoBand) {
    // A freshly constructed arc has no geometry, and drawArcBand draws nothing for it, not even
    // the brush.
    ArcObject arc(StyleText("A"), 1, 10);
    RecordingCanvas canvas;
    drawArcBand(canvas, arc, ArcBandStyle{});
    EXPECT_TRUE(canvas.calls().empty());
}

} // namespace
} // namespace orbicle
