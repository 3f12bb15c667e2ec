// Features become arcs and markers on the map.
#include "core/map/map_style.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

Feature rangeFeature(std::int32_t first, std::int32_t second, bool complement = false) {
    Feature feature;
    feature.positions[0] = first;
    feature.positions[1] = second;
    feature.count = 2;
    feature.complement = complement ? 1 : 0;
    feature.product = "thing";
    return feature;
}

std::vector<const ArcObject*> arcsOf(const PlasmidManager& plasmid) {
    std::vector<const ArcObject*> arcs;
    for (const auto& object : plasmid.Objects())
        if (object->Kind() == ObjectKind::Arc)
            arcs.push_back(static_cast<const ArcObject*>(object.get()));
    return arcs;
}

std::unique_ptr<PlasmidManager> plasmidOf(std::int32_t length, bool linear) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->InitBlank("", length, linear);
    return plasmid;
}

TEST(FeatureName, NamesTheFirstNonEmptyQualifier) {
    Feature feature;
    const std::string key = feature.Name().substr(0, feature.Name().find(':'));
    EXPECT_EQ(feature.Name(), key + ": Unnamed Feature");
    feature.note = "a note";
    EXPECT_EQ(feature.Name(), key + ": a note");
    feature.standardName = "std";
    EXPECT_EQ(feature.Name(), key + ": std");
    feature.product = "product";
    EXPECT_EQ(feature.Name(), key + ": product");
}

TEST(LabelFeatures, ComplementRangeBecomesAnArcWithItsArrowheadAtTheStart) {
    auto plasmid = plasmidOf(3000, false);
    plasmid->LabelFeatures({rangeFeature(100, 200, true), rangeFeature(500, 600)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->position, 100);
    EXPECT_EQ(arcs[0]->length, 101);
    EXPECT_EQ(arcs[0]->arrowheads, kArrowAntiClockwise);
    EXPECT_EQ(arcs[1]->arrowheads, kArrowClockwise);
    EXPECT_EQ(arcs[0]->text.text, rangeFeature(100, 200).Name());
    EXPECT_FALSE(arcs[0]->geometry.polygon.empty());
}

TEST(LabelFeatures, SinglePositionBecomesANamedMarker) {
    const ScopedMapStyle classic(MapStyle::Classic); // spreads labels at one site apart
    auto plasmid = plasmidOf(3000, false);
    Feature feature;
    feature.positions[0] = 57;
    feature.count = 1;
    feature.note = "origin";
    plasmid->LabelFeatures({feature});
    const ObjectBase* last = plasmid->ObjectAt(plasmid->ObjectCount() - 1);
    ASSERT_EQ(last->Kind(), ObjectKind::Marker);
    const auto* marker = static_cast<const MarkerObject*>(last);
    EXPECT_EQ(marker->position, 57);
    EXPECT_EQ(marker->text.text, feature.Name());
    EXPECT_FALSE(marker->bounds.isEmpty());
    // Labelling it again adds a second marker; the layout spreads the two.
    plasmid->LabelFeatures({feature});
    const auto* second =
        static_cast<const MarkerObject*>(plasmid->ObjectAt(plasmid->ObjectCount() - 1));
    EXPECT_NE(second, marker);
    EXPECT_FALSE(second->bounds.intersects(marker->bounds));
}

TEST(LabelFeatures, LinearRangePastTheEndIsSplitInTwoFragments) {
    auto plasmid = plasmidOf(1000, true);
    plasmid->LabelFeatures({rangeFeature(900, 50)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->position, 0);
    EXPECT_EQ(arcs[0]->length, 51);
    EXPECT_EQ(arcs[1]->position, 900);
    EXPECT_EQ(arcs[1]->length, 100);
    const std::string label = rangeFeature(900, 50).Name() + " (fragment)";
    EXPECT_EQ(arcs[0]->text.text, label);
    EXPECT_EQ(arcs[1]->text.text, label);

    Feature tagged = rangeFeature(900, 50);
    tagged.product = "thing (fragment)";
    auto again = plasmidOf(1000, true);
    again->LabelFeatures({tagged});
    EXPECT_EQ(arcsOf(*again)[0]->text.text, tagged.Name());
}

TEST(LabelFeatures, CircularRangeAcrossTheOriginStaysOneArc) {
    auto plasmid = plasmidOf(1000, false);
    plasmid->LabelFeatures({rangeFeature(900, 50)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->position, 900);
    EXPECT_EQ(arcs[0]->length, 151); // 900 .. 1050, i.e. round to base 50
}

TEST(LabelFeatures, OverlappingArcIsDroppedAndTheRestAreMade) {
    // The classic map has one ring of arcs, so an overlapping feature cannot be drawn there.
    const ScopedMapStyle classic(MapStyle::Classic);
    auto plasmid = plasmidOf(3000, false);
    plasmid->AddObject(std::make_unique<ArcObject>(StyleText("old"), 1000, 100));
    Feature single;
    single.positions[0] = 10;
    single.count = 1;
    Feature none; // no position at all: nothing to place
    plasmid->LabelFeatures({rangeFeature(100, 200), rangeFeature(1050, 1300), single, none});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[1]->position, 100);
    EXPECT_EQ(plasmid->ObjectCount(), 1u + 2u + 1u); // size text, two arcs, one marker
    EXPECT_TRUE(plasmid->TakeRejectedObjects().empty());
}

TEST(LabelFeatures, OverlappingArcsAreAllMadeForTheStandardMap) {
    // The standard map stacks overlapping features on rings, so every chosen one is made.
    const ScopedMapStyle standard(MapStyle::Standard);
    auto plasmid = plasmidOf(3000, false);
    plasmid->AddObject(std::make_unique<ArcObject>(StyleText("old"), 1000, 100));
    plasmid->LabelFeatures(
        {rangeFeature(100, 200), rangeFeature(1050, 1300), rangeFeature(1050, 1300)});
    EXPECT_EQ(arcsOf(*plasmid).size(), 4u);
    EXPECT_TRUE(plasmid->TakeRejectedObjects().empty());
}

TEST(LabelFeatures, NothingHappensWithoutALength) {
    PlasmidManager plasmid;
    plasmid.LabelFeatures({rangeFeature(1, 10)});
    EXPECT_EQ(plasmid.ObjectCount(), 0u);
}

} // namespace
} // namespace orbicle
