// Where marker and arc labels go and how crowded labels are spread apart in the classic layout.
#include "core/analysis/site_marker_merge.h"
#include "core/map/plasmid_layout.h"
#include "core/model/stored_geometry/label_interference.h"
#include "core/model/stored_geometry/label_placement.h"
#include "core/model/stored_geometry/map_frame.h"
#include "map_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbicle {
namespace {

// 270 is the label height from the default font under the fixed measurer.
constexpr std::int32_t kLabelHeight = 270;             // default font, fixed measurer
// Width is 120 per character plus 270 / 4 = 67 in integer division. Five characters give 667.
constexpr std::int32_t labelWidth(std::size_t chars) { // 120 per character + 270/4
    return std::int32_t(chars) * 120 + 67;
}

// At 250 of 1000 (3 o'clock) the site and elbow sit on the 1728 circle and the label point on the
// 2016 circle. The box is 270 high, so it spans -135..135, and starts at 2016 + 144 = 2160.
TEST(MarkerPlacement, CircularLabelBeyondTheOuterRadius) {
    auto plasmid = test::makePlasmid(1000);
    MarkerObject* marker = test::addMarker(*plasmid, 250, "EcoRI");
    EXPECT_EQ(marker->sitePoint, (Point{1728, 0}));
    EXPECT_EQ(marker->elbowPoint, (Point{1728, 0}));
    EXPECT_EQ(marker->labelPoint, (Point{2016, 0}));
    // Right of the label point by half of Ro - R, centred on it vertically.
    EXPECT_EQ(marker->bounds, (Rect{2160, -135, 2160 + labelWidth(5), 135}));
    EXPECT_EQ(marker->alignment, kAlignLeft);
}

// With preciseMarkers the site moves 144 inward and the elbow 144 outward at 12 o'clock (y
// negative), giving a tick across the band.
TEST(MarkerPlacement, PreciseMarkersDrawATickAcrossTheCircle) {
    auto plasmid = test::makePlasmid(1000);
    plasmid->options.preciseMarkers = true;
    MarkerObject* marker = test::addMarker(*plasmid, 0);
    EXPECT_EQ(marker->sitePoint, (Point{0, -1728 + 144}));
    EXPECT_EQ(marker->elbowPoint, (Point{0, -1728 - 144}));
    EXPECT_EQ(marker->labelPoint, (Point{0, -2016}));
}

// 500 is exactly L/2 and aligns left, with the box 144 right of the label point. 501 aligns right,
// with the box ending 144 left of it.
TEST(MarkerPlacement, HalfTheLengthStillCountsAsTheFirstHalf) {
    auto plasmid = test::makePlasmid(1000);
    MarkerObject* atHalf = test::addMarker(*plasmid, 500, "A");
    MarkerObject* after = test::addMarker(*plasmid, 501, "B");
    EXPECT_EQ(atHalf->alignment, kAlignLeft); // label to the right
    EXPECT_EQ(atHalf->bounds.left, atHalf->labelPoint.x + 144);
    EXPECT_EQ(after->alignment, kAlignRight); // label to the left
    EXPECT_EQ(after->bounds.right, after->labelPoint.x - 144);
}

// offset(750) = 250 * 1728 / 500 = 864. In the second half the label point leans 96 right and
// rises 288. The box starts 144 right of it, centred on y = -288.
TEST(MarkerPlacement, LinearLabelsSitAboveTheLine) {
    auto plasmid = test::makePlasmid(1000, true);
    MarkerObject* right = test::addMarker(*plasmid, 750, "A");
    EXPECT_EQ(right->sitePoint, (Point{864, 0}));
    EXPECT_EQ(right->elbowPoint, (Point{864, 0}));
    EXPECT_EQ(right->labelPoint, (Point{864 + 96, -288}));
    EXPECT_EQ(right->bounds.left, 960 + 144);
    EXPECT_EQ(right->bounds.top, -288 - 135);

    // On the centre the leader leans left, and position L/2 counts as the first half.
    MarkerObject* middle = test::addMarker(*plasmid, 500, "B");
    EXPECT_EQ(middle->labelPoint, (Point{-96, -288}));
    EXPECT_EQ(middle->alignment, kAlignRight);
}

// The middle of 200+100 is 250, at 3 o'clock. The label point is on the 1440 circle, and the box
// ends 144 left of it, 547 wide for four characters.
TEST(ArcLabelPlacement, CircularLabelsInsideOrOutside) {
    auto plasmid = test::makePlasmid(1000);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(200, 100, 0, "lacZ")));
    const MapFrame frame = MapFrame::of(*plasmid);
    EXPECT_EQ(arc->sitePoint, frame.circularPoint(250, 1728));
    EXPECT_EQ(arc->labelPoint, (Point{1440, 0}));
    // Inside the circle a first-half label extends toward the centre.
    EXPECT_EQ(arc->alignment, kAlignRight);
    EXPECT_EQ(arc->bounds, (Rect{1440 - 144 - labelWidth(4), -135, 1440 - 144, 135}));

    // The no-op edit re-places the label under the new option, now on the 2016 circle and
    // left-aligned.
    plasmid->options.arcsOutside = true;
    plasmid->editObject(arc, [](ObjectBase&) { return true; });
    EXPECT_EQ(arc->labelPoint, (Point{2016, 0}));
    EXPECT_EQ(arc->alignment, kAlignLeft);
}

// 900+400 covers 900..1299. Its middle, 1100, wraps to 100.
TEST(ArcLabelPlacement, MiddleOfAnArcAcrossTheOriginWrapsAround) {
    auto plasmid = test::makePlasmid(1000);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(900, 400)));
    const MapFrame frame = MapFrame::of(*plasmid);
    EXPECT_EQ(layoutPosition(*arc, frame), 100);
    EXPECT_EQ(arc->sitePoint, frame.circularPoint(100, 1728));
}

TEST(ArcLabelPlacement, LinearLabelsSitBelowTheLine) {
    auto plasmid = test::makePlasmid(1000, true);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(600, 100)));
    EXPECT_EQ(arc->sitePoint, (Point{518, 0})); // middle 650: 150 * 1728 / 500 = 518.4
    // The arc label goes 288 below the line (y down), and the box starts 144 right of the label
    // point.
    EXPECT_EQ(arc->labelPoint, (Point{518 + 57, 288}));
    EXPECT_EQ(arc->bounds.left, 575 + 144);
    EXPECT_EQ(arc->alignment, kAlignLeft);
}

// An empty text is measured as the range "(200-299)", 9 characters, so 9 * 120 + 67 = 1147.
TEST(ArcLabelPlacement, EmptyLabelIsMeasuredWithItsRange) {
    auto plasmid = test::makePlasmid(1000);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(200, 100, 0, "")));
    EXPECT_EQ(arc->bounds.width(), labelWidth(std::string("(200-299)").size()));
}

/// Two markers with hand-made label boxes for the interference rules.
struct InterferenceCase {
    const char* name;
    std::int32_t positionA, topA, positionB, topB;
    bool interferes;
};

// The boxes sit at x 0 and 5000, so only the position and top rules decide. Equal positions
// interfere even 5000 apart. 500 and 501 lie in different halves and never do. In the first half,
// a later position with a higher top interferes.
TEST(LabelInterference, RulesOnTheCircle) {
    MapFrame frame;
    frame.length = 1000;
    // Boxes 100 wide, far apart horizontally unless the tops say otherwise.
    const InterferenceCase cases[] = {
        {"same position", 100, 0, 100, 5000, true},
        {"other half", 500, 0, 501, 0, false},
        {"same top", 100, 0, 300, 0, true},
        {"out of order", 100, 0, 400, -100, true},
        {"out of order, truncated to zero", 100, 0, 110, -500, false},
        {"in order, apart", 100, 0, 400, 1000, false},
        {"second half in order", 600, 0, 700, -1000, false},
        {"second half out of order", 600, 0, 900, 100, true},
    };
    for (const InterferenceCase& c : cases) {
        MarkerObject a(StyleText("A"), c.positionA);
        MarkerObject b(StyleText("B"), c.positionB);
        a.bounds = {0, c.topA, 100, c.topA + 10};
        b.bounds = {5000, c.topB, 5100, c.topB + 10};
        a.elbowPoint = a.labelPoint = {0, c.topA};
        b.elbowPoint = b.labelPoint = {5000, c.topB};
        EXPECT_EQ(labelsInterfere(a, b, frame), c.interferes) << c.name;
        // Each case is checked in both argument orders, expecting the same answer.
        EXPECT_EQ(labelsInterfere(b, a, frame), c.interferes) << c.name;
    }
    MarkerObject self(StyleText("A"), 1);
    // A label never interferes with itself.
    EXPECT_FALSE(labelsInterfere(self, self, frame));
}

// Each label's area includes the leader from elbow to label point. An elbow at (50, 50) drags b's
// leader across a's box 0..100. At x = 100 the leader only touches a's exclusive right edge.
TEST(LabelInterference, AreasIncludeTheLeaderBetweenElbowAndLabel) {
    MapFrame frame;
    frame.length = 1000;
    frame.linear = true;
    MarkerObject a(StyleText("A"), 100);
    MarkerObject b(StyleText("B"), 200);
    a.bounds = {0, 0, 100, 100};
    b.bounds = {500, 0, 600, 100};
    a.elbowPoint = {0, 0};
    a.labelPoint = {0, 50};
    b.elbowPoint = {400, 50};
    b.labelPoint = {500, 50};
    EXPECT_FALSE(labelsInterfere(a, b, frame));
    b.elbowPoint = {50, 50}; // its leader now crosses a's box
    EXPECT_TRUE(labelsInterfere(a, b, frame));
    b.elbowPoint = {100, 50}; // touching is no overlap
    EXPECT_FALSE(labelsInterfere(a, b, frame));
}

// Straight-line distance of a point from the map centre at the origin.
double distanceFromCentre(Point p) {
    return std::hypot(double(p.x), double(p.y));
}

// Two labels at one site each move kLabelHeight / 2 + 1 = 136 from the lone position, one up and
// one down. Their tops end 272 apart, more than the 270 height, so the boxes do not overlap.
TEST(LabelClusters, TwoMarkersAtOneBasePairMoveByHalfTheOverlapPlusOne) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* first = test::addMarker(*plasmid, 100, "A");
    const Rect alone = first->bounds;
    MarkerObject* second = test::addMarker(*plasmid, 100, "B");
    const std::int32_t shift = kLabelHeight / 2 + 1;
    const std::int32_t topA = first->bounds.top;
    const std::int32_t topB = second->bounds.top;
    EXPECT_EQ(std::min(topA, topB), alone.top - shift);
    EXPECT_EQ(std::max(topA, topB), alone.top + shift);
    for (const MarkerObject* m : {first, second}) {
        // Pushed back onto the outer circle, the box following its label point.
        EXPECT_GE(distanceFromCentre(m->labelPoint), 2016 - 1);
        EXPECT_EQ(m->bounds.left, m->labelPoint.x + 144);
        EXPECT_EQ(m->bounds.top, m->labelPoint.y - 135);
    }
}

// Three labels at one site keep the middle one at the lone top and move the others one full
// height, 270, each way.
TEST(LabelClusters, OddClusterKeepsItsMiddleAndPushesOutward) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* a = test::addMarker(*plasmid, 100, "A");
    const std::int32_t top = a->bounds.top;
    MarkerObject* b = test::addMarker(*plasmid, 100, "B");
    MarkerObject* c = test::addMarker(*plasmid, 100, "C");
    std::vector<std::int32_t> tops = {a->bounds.top, b->bounds.top, c->bounds.top};
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<std::int32_t>{top - kLabelHeight, top, top + kLabelHeight}));
}

// At 700 and 701, both in the second half, the later label goes higher and its box ends at or
// above the earlier top.
TEST(LabelClusters, SecondHalfLabelsSpreadTheOtherWay) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* earlier = test::addMarker(*plasmid, 700, "A");
    MarkerObject* later = test::addMarker(*plasmid, 701, "B");
    // Going anticlockwise up the left side, the later position sits higher.
    EXPECT_LT(later->bounds.top, earlier->bounds.top);
    EXPECT_LE(later->bounds.bottom, earlier->bounds.top);
    EXPECT_EQ(later->alignment, kAlignRight);
}

// Labels at 100 and 300 do not interfere, so the first box is untouched when the second is added.
TEST(LabelClusters, FarApartLabelsStayWhereTheyArePlaced) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* a = test::addMarker(*plasmid, 100, "A");
    const Rect placed = a->bounds;
    test::addMarker(*plasmid, 300, "B");
    EXPECT_EQ(a->bounds, placed);
}

// Linear markers stack upward: the second box's bottom meets the first's top. Its label point
// leans 96 left, as first-half labels do. Arc labels stack downward below the line.
TEST(LabelClusters, LinearMarkersPileUpwardAndArcsDownward) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000, true);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* m1 = test::addMarker(*plasmid, 100, "A");
    MarkerObject* m2 = test::addMarker(*plasmid, 101, "B");
    EXPECT_EQ(m2->bounds.bottom, m1->bounds.top);
    EXPECT_EQ(m2->labelPoint.x, MapFrame::of(*plasmid).linearOffset(101) - 96);

    auto* a1 = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(100, 10)));
    auto* a2 = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(110, 10)));
    EXPECT_EQ(a2->bounds.top, a1->bounds.bottom);
    EXPECT_GT(a1->bounds.top, 0); // below the line, apart from the markers
}

// Adding an arc at 110 beside one at 100 leaves the first label box exactly where it was placed.
TEST(LabelClusters, ArcLabelsInsideTheCircleAreNeverMoved) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    auto* a1 = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(100, 10)));
    const Rect placed = a1->bounds;
    plasmid->addObject(test::makeArc(110, 10));
    EXPECT_EQ(a1->bounds, placed);
}

// initBlank with a title and length gives two texts first. The expected order shows only the
// marker moved to the end. The arc keeps its place before the note.
TEST(FullRelayout, ClusteredLabelsMoveBehindTheOtherObjects) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->setObjectLayout(classic.get());
    plasmid->initBlank("Title", 1000, false);
    test::addMarker(*plasmid, 10);
    plasmid->addObject(test::makeArc(100, 10));
    plasmid->addObject(std::make_unique<TextObject>(StyleText("note")));
    plasmid->layoutAllLabels();
    std::vector<ObjectKind> kinds;
    for (const auto& object : plasmid->objects())
        kinds.push_back(object->kind());
    EXPECT_EQ(kinds, (std::vector<ObjectKind>{ObjectKind::Text, ObjectKind::Text, ObjectKind::Arc,
                                              ObjectKind::Text, ObjectKind::Marker}));
}

// While deferred, recomputeAllArcs and layoutAllLabels only set the pending flags, and the old
// geometry stays. endDeferredLayout applies both with the new radii and adds the moved label to
// the repaint area.
TEST(FullRelayout, FollowsNewRadiiAndWaitsWhileDeferred) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    MarkerObject* marker = test::addMarker(*plasmid, 250);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(200, 100)));
    plasmid->beginDeferredLayout();
    plasmid->options.radius = 1000;
    plasmid->options.outerRadius = 1200;
    plasmid->options.innerRadius = 800;
    plasmid->recomputeAllArcs();
    plasmid->layoutAllLabels();
    EXPECT_TRUE(plasmid->arcsPending());
    EXPECT_TRUE(plasmid->labelsPending());
    EXPECT_EQ(marker->labelPoint, (Point{2016, 0}));
    EXPECT_EQ(arc->geometry.radius, 1728);

    plasmid->endDeferredLayout();
    EXPECT_FALSE(plasmid->arcsPending() || plasmid->labelsPending());
    EXPECT_EQ(marker->labelPoint, (Point{1200, 0}));
    EXPECT_EQ(arc->geometry.radius, 1000);
    EXPECT_EQ(arc->labelPoint, (Point{800, 0}));
    EXPECT_TRUE(plasmid->repaintArea().contains(marker->labelPoint));
}

// The marker sits between two texts. After its font shrinks to 80, the box height is 180, and the
// full relayout moves the marker behind both texts, to index 2.
TEST(FullRelayout, SmallerFontOfAnEditedMarkerLaysOutEveryLabel) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    plasmid->addObject(std::make_unique<TextObject>(StyleText("note")));
    MarkerObject* marker = test::addMarker(*plasmid, 250);
    plasmid->addObject(std::make_unique<TextObject>(StyleText("other")));
    plasmid->editObject(marker, [](ObjectBase& object) {
        static_cast<MarkerObject&>(object).font.size = 80;
        return true;
    });
    // A full relayout moved the marker behind the texts.
    EXPECT_EQ(plasmid->indexOf(marker), 2);
    EXPECT_EQ(marker->bounds.height(), 160 + 20);
}

// Automatic markers at one base pair merge: each new name is appended after a space, a repeated
// name is not added again, and offerMarker returns null for a merged marker. The styles keep each
// name's italic first three characters, with a plain separator. The merged text "EcoRI HindIII" is
// 13 characters, 1627 wide.
TEST(SiteMarkers, SameBasePairMergesLabelsOnce) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    auto siteMarker = [](const std::string& name) {
        std::string styles(name.size(), char(StyleText::kPlain));
        for (std::size_t i = 0; i < 3 && i < name.size(); ++i)
            styles[i] = char(StyleText::kPlain | StyleText::kItalic);
        auto marker = std::make_unique<MarkerObject>(StyleText(name, styles), 300);
        marker->automatic = true;
        return marker;
    };
    MarkerObject* first = plasmid->offerMarker(siteMarker("EcoRI"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(plasmid->offerMarker(siteMarker("HindIII")), nullptr);
    EXPECT_EQ(plasmid->offerMarker(siteMarker("HindIII")), nullptr);
    EXPECT_EQ(plasmid->objectCount(), 1u);
    EXPECT_EQ(first->text.text, "EcoRI HindIII");
    const char i = char(StyleText::kPlain | StyleText::kItalic);
    const char p = char(StyleText::kPlain);
    EXPECT_EQ(first->text.styles, (std::string{i, i, i, p, p, p, i, i, i, p, p, p, p}));
    EXPECT_EQ(first->bounds.width(), labelWidth(13));

    // An ordinary marker at the same base pair stays, and the labels are spread.
    MarkerObject* plain = plasmid->offerMarker(std::make_unique<MarkerObject>(StyleText("x"), 300));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plasmid->objectCount(), 2u);
    EXPECT_FALSE(first->bounds.intersects(plain->bounds));
}

TEST(SiteMarkers, MergedLabelGrowsWhereItStandsWithoutBeingPlacedAgain) {
    // A label spread by a cluster whose other member has gone: placed afresh it would move back
    // to its site, but a merge only measures it again. Left of the circle it grows leftward.
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    // Site 100 lies right of the circle, with the label left-aligned. Site 900 lies left of it,
    // with the label right-aligned.
    for (const std::int32_t site : {100, 900}) {
        SCOPED_TRACE(site);
        auto plasmid = test::makePlasmid(1000);
        plasmid->setObjectLayout(classic.get());
        SiteMarkerMerger merger(*plasmid);
        auto siteMarker = [](const std::string& name, std::int32_t position) {
            auto marker = std::make_unique<MarkerObject>(StyleText(name), position);
            marker->automatic = true;
            return marker;
        };
        MarkerObject* merged = merger.add(siteMarker("EcoRI", site));
        MarkerObject* neighbour = merger.add(siteMarker("BamHI", site + 1));
        // Removing the neighbour leaves the merged label where the cluster spread it.
        plasmid->removeObject(neighbour);
        const MarkerObject spread = *merged;
        MarkerObject byItself = spread;
        // Placing a copy afresh shows where the label would go alone. The assertion makes sure the
        // cluster really moved it.
        placeLabel(byItself, MapFrame::of(*plasmid));
        ASSERT_NE(byItself.bounds.top, spread.bounds.top) << "the cluster moved the label";

        // Cleared so that the checks below see only the area added by the merge.
        plasmid->clearRepaintArea();
        EXPECT_EQ(merger.add(siteMarker("HindIII", site)), merged);
        EXPECT_EQ(plasmid->objectCount(), 1u);
        EXPECT_EQ(merged->text.text, "EcoRI HindIII");
        EXPECT_EQ(merged->labelPoint, spread.labelPoint);
        EXPECT_EQ(merged->elbowPoint, spread.elbowPoint);
        EXPECT_EQ(merged->bounds.top, spread.bounds.top);
        EXPECT_EQ(merged->bounds.bottom, spread.bounds.bottom);
        EXPECT_EQ(merged->bounds.width(), labelWidth(13));
        // A right-aligned label keeps its right edge and grows leftward. Otherwise the left edge
        // stays.
        if (merged->alignment == kAlignRight)
            EXPECT_EQ(merged->bounds.right, spread.bounds.right);
        else
            EXPECT_EQ(merged->bounds.left, spread.bounds.left);
        EXPECT_TRUE(
            plasmid->repaintArea().contains(Point{merged->bounds.left, merged->bounds.top}));
        EXPECT_TRUE(plasmid->repaintArea().contains(
            Point{merged->bounds.right - 1, merged->bounds.bottom - 1}));
    }
}

// The title box spans -540..-270 and the size box 270..540. Each is centred horizontally by
// truncating half its width: 667 / 2 gives -333, and 907 / 2 gives -453. With an empty title only
// the size text remains, centred at -135..135.
TEST(TitleLabels, TitleAboveAndSizeBelowTheCentre) {
    PlasmidManager plasmid;
    plasmid.initBlank("pUC19", 2686, false);
    ASSERT_EQ(plasmid.objectCount(), 2u);
    EXPECT_EQ(plasmid.objectAt(0)->bounds, (Rect{-333, -540, -333 + labelWidth(5), -270}));
    EXPECT_EQ(plasmid.objectAt(1)->bounds, (Rect{-453, 270, -453 + labelWidth(7), 540}));

    plasmid.initBlank("", 2686, false);
    ASSERT_EQ(plasmid.objectCount(), 1u);
    EXPECT_EQ(plasmid.objectAt(0)->bounds.top, -135);
}

// objectAtPoint returns the first object in list order whose box holds the point. The size text at
// index 1 wins over the later cover. Points only in the cover hit the cover. x = 3000 is the
// cover's exclusive right edge.
TEST(HitTesting, FirstObjectInListOrderWins) {
    PlasmidManager plasmid;
    plasmid.initBlank("Title", 1000, false);
    EXPECT_EQ(plasmid.objectAtPoint({0, 300}), plasmid.objectAt(1)); // the size text
    auto cover = std::make_unique<TextObject>(StyleText("cover"));
    cover->bounds = {-3000, -3000, 3000, 3000};
    ObjectBase* big = plasmid.addObject(std::move(cover));
    EXPECT_EQ(plasmid.objectAtPoint({0, 300}), plasmid.objectAt(1));
    EXPECT_EQ(plasmid.objectAtPoint({2000, 2000}), big);
    EXPECT_EQ(plasmid.objectAtPoint({3000, 0}), nullptr); // right edge is exclusive
    PlasmidManager empty;
    EXPECT_EQ(empty.objectAtPoint({0, 0}), nullptr);
}

// An arc is hit on its band between the edge radii inside the band box, or on its label box. The
// 1800 edge counts, and 1801 does not. A linear band covers y within ±72, so 80 misses.
TEST(HitTesting, ArcBandIsTheRingInsideItsBox) {
    auto plasmid = test::makePlasmid(1000);
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(200, 100)));
    EXPECT_TRUE(arc->hitTest({1728, 0}));     // on the band at 3 o'clock
    EXPECT_TRUE(arc->hitTest({1800, 0}));     // its outer edge
    EXPECT_FALSE(arc->hitTest({1801, 0}));    // just outside it
    EXPECT_FALSE(arc->hitTest({1728, -900})); // on the circle, outside the box
    EXPECT_TRUE(arc->hitTest({arc->bounds.left, arc->bounds.top})); // its label

    auto linear = test::makePlasmid(1000, true);
    auto* band = static_cast<ArcObject*>(linear->addObject(test::makeArc(100, 100)));
    EXPECT_TRUE(band->hitTest({-1200, 0}));
    EXPECT_FALSE(band->hitTest({-1200, 80}));
}

// After clearing, adding one arc makes the repaint area hold the band box inflated by 10, the
// label box, and the site-to-label rectangle inflated by 5. A union equal to the area means
// containment.
TEST(RepaintArea, CoversLabelLeaderAndBand) {
    auto plasmid = test::makePlasmid(1000);
    plasmid->clearRepaintArea();
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(200, 100)));
    const Rect area = plasmid->repaintArea();
    const Rect band = arc->geometry.box.inflated(10, 10);
    EXPECT_EQ(area.united(band), area);
    EXPECT_EQ(area.united(arc->bounds), area);
    EXPECT_EQ(area.united(Rect::spanning(arc->sitePoint, arc->labelPoint).inflated(5, 5)), area);
}

} // namespace
} // namespace orbicle
