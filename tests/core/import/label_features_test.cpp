// Features become arcs and markers on the map, named as a biologist names them.
#include "core/import/genbank_location.h"
#include "core/import/genbank_reader.h"
#include "core/map/plasmid_layout.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbicle {
namespace {

// Makes a two-position feature with product "thing", so every arc it makes has a label. The
// complement flag is stored as 1 or 0.
Feature rangeFeature(std::int32_t first, std::int32_t second, bool complement = false) {
    Feature feature;
    feature.positions[0] = first;
    feature.positions[1] = second;
    feature.count = 2;
    feature.complement = complement ? 1 : 0;
    feature.product = "thing";
    return feature;
}

// Collects arcs in the plasmid's object order. The cast relies on the kind check, and the plasmid
// keeps ownership, so the pointers live only as long as it does.
std::vector<const ArcObject*> arcsOf(const PlasmidManager& plasmid) {
    std::vector<const ArcObject*> arcs;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Arc)
            arcs.push_back(static_cast<const ArcObject*>(object.get()));
    return arcs;
}

// Makes an unnamed blank map of the given length and topology.
std::unique_ptr<PlasmidManager> plasmidOf(std::int32_t length, bool linear) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->initBlank("", length, linear);
    return plasmid;
}

// name() precedence, highest first, is product, standardName, note, locusTag, then "Unnamed
// Feature". A set keyText replaces the key part before the colon.
TEST(FeatureName, NamesTheFirstNonEmptyQualifier) {
    Feature feature;
    // The key part is taken from name() itself, so the default key's text does not matter to this
    // test.
    const std::string key = feature.name().substr(0, feature.name().find(':'));
    EXPECT_EQ(feature.name(), key + ": Unnamed Feature");
    feature.locusTag = "b0001";
    EXPECT_EQ(feature.name(), key + ": b0001");
    feature.note = "a note";
    EXPECT_EQ(feature.name(), key + ": a note");
    feature.standardName = "std";
    EXPECT_EQ(feature.name(), key + ": std");
    feature.product = "product";
    EXPECT_EQ(feature.name(), key + ": product");
    feature.keyText = "regulatory";
    EXPECT_EQ(feature.name(), "regulatory: product");
}

TEST(FeatureName, ShortNameTakesTheNameABiologistKnows) {
    // Each row adds a qualifier that comes before the ones already set.
    Feature feature;
    feature.key = 9;
    EXPECT_EQ(feature.shortName(), "CDS");
    const std::pair<std::string Feature::*, const char*> rows[] = {
        {&Feature::note, "confers resistance"},
        {&Feature::locusTag, "b0001"},
        {&Feature::standardName, "bla gene"},
        {&Feature::product, "beta-lactamase"},
        {&Feature::gene, "bla"},
        {&Feature::label, "AmpR\\marker"}};
    for (const auto& [field, value] : rows) {
        feature.*field = value;
        // For the label row, the backslash in the label becomes a space.
        const std::string expected = field == &Feature::label ? "AmpR marker" : value;
        EXPECT_EQ(feature.shortName(), expected);
    }
}

// A range is inclusive, so 100..200 becomes an arc of length 101 starting at 100. Complement arcs
// point anticlockwise and forward arcs clockwise.
TEST(LabelFeatures, ComplementRangeBecomesAnArcWithItsArrowheadAtTheStart) {
    auto plasmid = plasmidOf(3000, false);
    plasmid->labelFeatures({rangeFeature(100, 200, true), rangeFeature(500, 600)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->position, 100);
    EXPECT_EQ(arcs[0]->length, 101);
    EXPECT_EQ(arcs[0]->arrowheads, kArrowAntiClockwise);
    EXPECT_EQ(arcs[1]->arrowheads, kArrowClockwise);
    EXPECT_EQ(arcs[0]->text.text, "thing");
    EXPECT_FALSE(arcs[0]->geometry.polygon.empty());
}

// As these cases show, neighbouring parts on the same strand share one arrowhead. It sits on the
// last part for the top strand and on the first part for the complementary strand.
TEST(LabelFeatures, PartsPointTheWayOfTheirStrands) {
    struct Case {
        const char* location;
        std::vector<std::int32_t> arrowheads; ///< of the arcs, in order along the top strand
    };
    const Case cases[] = {
        {"join(100..200,500..600)", {kArrowNone, kArrowClockwise}},
        {"complement(join(100..200,500..600))", {kArrowAntiClockwise, kArrowNone}},
        {"join(complement(100..200),500..600)", {kArrowAntiClockwise, kArrowClockwise}},
        {"join(100..200,complement(500..600),800..900)",
         {kArrowClockwise, kArrowAntiClockwise, kArrowClockwise}},
    };
    for (const Case& c : cases) {
        auto plasmid = plasmidOf(3000, false);
        Feature feature;
        feature.product = "part";
        // Parses the location text into the feature's parts for a 3000-base sequence.
        applyFeatureLocation(feature, c.location, {3000, true});
        plasmid->labelFeatures({feature});
        std::vector<std::int32_t> arrowheads;
        for (const ArcObject* arc : arcsOf(*plasmid))
            arrowheads.push_back(arc->arrowheads);
        EXPECT_EQ(arrowheads, c.arrowheads) << c.location;
    }
}

// A single-position feature (count 1) becomes a marker named by its note. A layout is set so the
// marker gets bounds.
TEST(LabelFeatures, SinglePositionBecomesANamedMarker) {
    const auto classic =
        PlasmidLayout::create(MapStyle::Classic); // spreads labels at one site apart
    auto plasmid = plasmidOf(3000, false);
    plasmid->setObjectLayout(classic.get());
    Feature feature;
    feature.positions[0] = 57;
    feature.count = 1;
    feature.note = "origin";
    plasmid->labelFeatures({feature});
    const ObjectBase* last = plasmid->objectAt(plasmid->objectCount() - 1);
    ASSERT_EQ(last->kind(), ObjectKind::Marker);
    const auto* marker = static_cast<const MarkerObject*>(last);
    EXPECT_EQ(marker->position, 57);
    EXPECT_EQ(marker->text.text, "origin");
    EXPECT_FALSE(marker->bounds.isEmpty());
    // Labelling it again adds a second marker; the layout spreads the two.
    plasmid->labelFeatures({feature});
    const auto* second =
        static_cast<const MarkerObject*>(plasmid->objectAt(plasmid->objectCount() - 1));
    EXPECT_NE(second, marker);
    EXPECT_FALSE(second->bounds.intersects(marker->bounds));
}

// On a linear map, 900..50 cannot wrap, so it becomes 0..50 (51 positions) and 900..999 (100).
// Both carry " (fragment)", and the lower piece comes first.
TEST(LabelFeatures, LinearRangePastTheEndIsSplitInTwoFragments) {
    auto plasmid = plasmidOf(1000, true);
    plasmid->labelFeatures({rangeFeature(900, 50)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->position, 0);
    EXPECT_EQ(arcs[0]->length, 51);
    EXPECT_EQ(arcs[1]->position, 900);
    EXPECT_EQ(arcs[1]->length, 100);
    const std::string label = "thing (fragment)";
    EXPECT_EQ(arcs[0]->text.text, label);
    EXPECT_EQ(arcs[1]->text.text, label);

    // A product that already ends with " (fragment)" is not tagged a second time.
    Feature tagged = rangeFeature(900, 50);
    tagged.product = "thing (fragment)";
    auto again = plasmidOf(1000, true);
    again->labelFeatures({tagged});
    EXPECT_EQ(arcsOf(*again)[0]->text.text, "thing (fragment)");
}

TEST(LabelFeatures, CircularRangeAcrossTheOriginStaysOneArc) {
    auto plasmid = plasmidOf(1000, false);
    plasmid->labelFeatures({rangeFeature(900, 50)});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->position, 900);
    // The 151 is the 100 bases 900..999 plus the 51 bases 0..50.
    EXPECT_EQ(arcs[0]->length, 151); // 900 .. 1050, i.e. round to base 50
}

TEST(LabelFeatures, OverlappingArcIsDroppedAndTheRestAreMade) {
    // The classic map has one ring of arcs, so an overlapping feature cannot be drawn there.
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    auto plasmid = plasmidOf(3000, false);
    plasmid->setObjectLayout(classic.get());
    // The old arc covers 1000..1099, so 1050..1300 overlaps it.
    plasmid->addObject(std::make_unique<ArcObject>(StyleText("old"), 1000, 100));
    Feature single;
    single.positions[0] = 10;
    single.count = 1;
    Feature none; // no position at all: nothing to place
    // The feature with no position adds nothing, and the single position becomes a marker.
    plasmid->labelFeatures({rangeFeature(100, 200), rangeFeature(1050, 1300), single, none});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    // arcs[0] is the old arc, so the kept new arc is at index 1.
    EXPECT_EQ(arcs[1]->position, 100);
    EXPECT_EQ(plasmid->objectCount(), 1u + 2u + 1u); // size text, two arcs, one marker
    // A dropped feature is not handed back as a rejected object.
    EXPECT_TRUE(plasmid->takeRejectedObjects().empty());
}

TEST(LabelFeatures, OverlappingArcsAreAllMadeForTheStandardMap) {
    // The standard map stacks overlapping features on rings, so every chosen one is made.
    const auto standard = PlasmidLayout::create(MapStyle::Standard);
    auto plasmid = plasmidOf(3000, false);
    plasmid->setObjectLayout(standard.get());
    plasmid->addObject(std::make_unique<ArcObject>(StyleText("old"), 1000, 100));
    plasmid->labelFeatures(
        {rangeFeature(100, 200), rangeFeature(1050, 1300), rangeFeature(1050, 1300)});
    // One old arc plus three new ones, including the exact duplicate.
    EXPECT_EQ(arcsOf(*plasmid).size(), 4u);
    EXPECT_TRUE(plasmid->takeRejectedObjects().empty());
}

// The long product is cut to 27 characters plus "...", 30 in all. A name of exactly 30 characters
// is kept whole.
TEST(LabelFeatures, LongNamesAreShortened) {
    auto plasmid = plasmidOf(3000, false);
    Feature feature = rangeFeature(100, 200);
    feature.product = "LacZ-alpha fragment of beta-galactosidase";
    Feature thirty = rangeFeature(300, 400);
    thirty.product = std::string(30, 'x');
    plasmid->labelFeatures({feature, thirty});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->text.text, "LacZ-alpha fragment of beta...");
    EXPECT_EQ(arcs[1]->text.text, thirty.product);
}

// On a 1000-base circular map, 990..1000 and 1..5 meet at the origin and merge into one arc of 11
// + 5 = 16. 20..30 becomes the second arc. Each arc records its index as sitePosition and the
// feature's arc count as siteLength.
TEST(LabelFeatures, AJoinBecomesOneArcPerPartMarkedAsOneFeature) {
    auto plasmid = plasmidOf(1000, false);
    Feature joined;
    joined.product = "split";
    applyFeatureLocation(joined, "complement(join(990..1000,1..5,20..30))", {1000, true});
    plasmid->labelFeatures({joined});
    const auto arcs = arcsOf(*plasmid);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->position, 990);
    EXPECT_EQ(arcs[0]->length, 16); // across the origin
    EXPECT_EQ(arcs[1]->position, 20);
    EXPECT_EQ(arcs[1]->length, 11);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_EQ(arcs[i]->text.text, "split");
        EXPECT_EQ(arcs[i]->sitePosition, std::int32_t(i));
        EXPECT_EQ(arcs[i]->siteLength, 2);
    }
    // On the complementary strand the feature points once, from its first part.
    EXPECT_EQ(arcs[0]->arrowheads, kArrowAntiClockwise);
    EXPECT_EQ(arcs[1]->arrowheads, kArrowNone);

    // On the classic map's one ring, when one part would overlap an arc, none of them is
    // added; the standard map stacks the feature on a ring of its own.
    for (const auto& [style, arcCount] :
         {std::pair{MapStyle::Classic, 1u}, std::pair{MapStyle::Standard, 3u}}) {
        const auto layout = PlasmidLayout::create(style);
        auto crowded = plasmidOf(1000, false);
        crowded->setObjectLayout(layout.get());
        crowded->addObject(std::make_unique<ArcObject>(StyleText("old"), 25, 10));
        crowded->labelFeatures({joined});
        EXPECT_EQ(arcsOf(*crowded).size(), arcCount);
    }
}

TEST(LabelFeatures, RealFilesAreLabelledWithTheirShortNames) {
    struct Expected {
        const char* label;
        std::int32_t position;
        std::int32_t length;
    };
    struct Case {
        const char* file;
        std::vector<Expected> arcs; // some of the arcs made
    };
    // The SP6 promoter of pFA6a-kanMX6 (3938 bp) runs 19 bases across the origin.
    const Case cases[] = {
        {"pBAD30.gb", {{"P15A_ORI", 1, 843}, {"araC", 1082, 879}, {"AP(R)", 2867, 864}}},
        {"addgene-plasmid-39296-sequence-49545.gbk",
         {{"kanMX", 115, 1357}, {"SP6 promoter", 3922, 19}}},
    };
    for (const Case& c : cases) {
        auto sequence = std::make_unique<SequenceData>();
        // The sequence is handed to the plasmid, and its features are labelled. Only a few of the
        // arcs made are looked up, by label.
        ASSERT_TRUE(readGenBank(*sequence,
                                std::string(ORBICLE_TEST_DATA) + "/sequences/genbank/" + c.file));
        PlasmidManager plasmid;
        plasmid.setSequence(std::move(sequence), false);
        plasmid.labelFeatures(plasmid.sequence->features);
        const auto arcs = arcsOf(plasmid);
        for (const Expected& expected : c.arcs) {
            const auto found = std::find_if(arcs.begin(), arcs.end(), [&](const ArcObject* arc) {
                return arc->text.text == expected.label;
            });
            ASSERT_NE(found, arcs.end()) << c.file << ": " << expected.label;
            EXPECT_EQ((*found)->position, expected.position) << expected.label;
            EXPECT_EQ((*found)->length, expected.length) << expected.label;
        }
    }
}

// A manager that was never initialised has no length, so labelling adds no object at all.
TEST(LabelFeatures, NothingHappensWithoutALength) {
    PlasmidManager plasmid;
    plasmid.labelFeatures({rangeFeature(1, 10)});
    EXPECT_EQ(plasmid.objectCount(), 0u);
}

} // namespace
} // namespace orbicle
