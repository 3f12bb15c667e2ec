// Arcs may not share a base pair: the rule, its message and what happens to refused arcs.
#include "core/map/plasmid_layout.h"
#include "core/model/stored_geometry/arc_interference.h"
#include "core/model/stored_geometry/arc_interference_listener.h"
#include "map_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbicle {
namespace {

// Keeps every report in arrival order, so a test can count the reports and check each message and
// caption.
struct RecordingListener : ArcInterferenceListener {
    std::vector<std::pair<std::string, std::string>> messages;
    void arcInterferes(const std::string& message, const std::string& caption) override {
        messages.emplace_back(message, caption);
    }
};

// On L = 1000, the first row's arc covers 200..300 and the existing arc covers 100..200, so they
// share base 200. In the 990+20 row the arc wraps to 990..1009, i.e. up to base 9, which meets
// 1..10. The 990+11 row stops at 1000, which is base 0.
TEST(ArcInterference, RegionsOnTheCircle) {
    struct Case {
        std::int64_t start1, length1, start2, length2;
        bool interferes;
    };
    // The second region is an existing arc 100..200 unless given otherwise; L = 1000.
    const Case cases[] = {
        {200, 101, 100, 101, true},  // touches at one base pair
        {201, 100, 100, 101, false}, // adjacent
        {0, 100, 100, 101, false},   // ends right before
        {0, 101, 100, 101, true},    // ends on its first base
        {120, 31, 100, 101, true},   // wholly inside
        {50, 201, 100, 101, true},   // wholly around
        {990, 20, 1, 10, true},      // runs past the origin onto an arc starting at 1
        {990, 11, 1, 10, false},     // ends at 1000, i.e. base 0, before 1
        {5, 3, 990, 20, true},       // the existing arc runs past the origin onto it
        {10, 3, 990, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(regionsInterfere(c.start1, c.length1, c.start2, c.length2, 1000), c.interferes)
            << c.start1 << "+" << c.length1 << " vs " << c.start2 << "+" << c.length2;
}

// Under the classic layout an overlapping add is reported once with a fixed message and caption.
TEST(ArcInterference, AddedArcThatInterferesIsReportedAndTakenOut) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    RecordingListener listener;
    plasmid->setInterferenceListener(&listener);
    plasmid->addObject(test::makeArc(100, 101));
    ASSERT_TRUE(listener.messages.empty());

    // This 200+50 arc begins on base 200, the last base of the 100+101 arc. addObject still
    // returns the pointer. The object is not in the list, its owner is null, and it waits among
    // the rejected objects until takeRejectedObjects hands it over once.
    ObjectBase* refused = plasmid->addObject(test::makeArc(200, 50));
    ASSERT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(listener.messages[0].first,
              "You have attempted to create an Arc which would interfere with existing arcs.");
    EXPECT_EQ(listener.messages[0].second, "Error!");
    EXPECT_EQ(plasmid->indexOf(refused), -1);
    EXPECT_EQ(plasmid->objectCount(), 1u);
    auto rejected = plasmid->takeRejectedObjects();
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(rejected[0].get(), refused);
    EXPECT_EQ(rejected[0]->owner, nullptr);
    EXPECT_TRUE(plasmid->takeRejectedObjects().empty());
}

// Moving the second arc from 400 to 150 puts it inside 100..200. editObject then returns false,
// reports once, and parks the arc with the rejected objects.
TEST(ArcInterference, EditedArcThatNowInterferesLeavesThePlasmid) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    RecordingListener listener;
    plasmid->setInterferenceListener(&listener);
    plasmid->addObject(test::makeArc(100, 101));
    ObjectBase* second = plasmid->addObject(test::makeArc(400, 50));
    const bool stillThere = plasmid->editObject(second, [](ObjectBase& object) {
        static_cast<ArcObject&>(object).position = 150;
        return true;
    });
    EXPECT_FALSE(stillThere);
    EXPECT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(plasmid->takeRejectedObjects().size(), 1u);
}

// offerArc refuses an overlapping arc by returning null. It neither reports nor keeps the arc
// among the rejected objects.
TEST(ArcInterference, OfferedArcIsRefusedSilently) {
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(classic.get());
    RecordingListener listener;
    plasmid->setInterferenceListener(&listener);
    EXPECT_NE(plasmid->offerArc(test::makeArc(100, 101)), nullptr);
    EXPECT_EQ(plasmid->offerArc(test::makeArc(150, 10)), nullptr);
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_EQ(plasmid->objectCount(), 1u);
    EXPECT_TRUE(plasmid->takeRejectedObjects().empty());
}

TEST(ArcInterference, TheStandardMapTakesOverlappingArcsOnRings) {
    // Added, edited or offered, an overlapping arc stays: the standard map stacks it.
    const auto standard = PlasmidLayout::create(MapStyle::Standard);
    auto plasmid = test::makePlasmid(1000);
    plasmid->setObjectLayout(standard.get());
    RecordingListener listener;
    plasmid->setInterferenceListener(&listener);
    plasmid->addObject(test::makeArc(100, 101));
    ObjectBase* second = plasmid->addObject(test::makeArc(150, 50));
    EXPECT_TRUE(plasmid->editObject(second, [](ObjectBase& object) {
        static_cast<ArcObject&>(object).position = 120;
        return true;
    }));
    // This arc lies inside both earlier arcs, which now overlap each other at 120, and all three
    // are kept.
    EXPECT_NE(plasmid->offerArc(test::makeArc(130, 10)), nullptr);
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_EQ(plasmid->objectCount(), 3u);
    EXPECT_TRUE(plasmid->takeRejectedObjects().empty());
}

// The second makePlasmid argument gives a linear sequence here.
TEST(ArcInterference, LinearArcPastTheEndIsCutBeforeTheTest) {
    auto plasmid = test::makePlasmid(1000, true);
    // 950+100 would reach base 1049. The expected length of 50 shows the arc trimmed to end at
    // base 999 before the interference test.
    auto* arc = static_cast<ArcObject*>(plasmid->addObject(test::makeArc(950, 100)));
    ASSERT_EQ(plasmid->indexOf(arc), 0);
    EXPECT_EQ(arc->length, 50);
    // Cut, it no longer reaches an arc at the start of the sequence.
    EXPECT_NE(plasmid->offerArc(test::makeArc(0, 10)), nullptr);
}

// A zero-length sequence still gets some objects from initBlank, counted first. The marker and the
// arc both end up among the rejected objects, so the count is unchanged.
TEST(ArcInterference, WithoutASequenceMarkersAndArcsAreTakenOutAgain) {
    PlasmidManager plasmid;
    plasmid.initBlank("Empty", 0, false);
    const std::size_t texts = plasmid.objectCount();
    test::addMarker(plasmid, 10);
    plasmid.addObject(test::makeArc(10, 5));
    EXPECT_EQ(plasmid.objectCount(), texts);
    EXPECT_EQ(plasmid.takeRejectedObjects().size(), 2u);
}

} // namespace
} // namespace orbicle
