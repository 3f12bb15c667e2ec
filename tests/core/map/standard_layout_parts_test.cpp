// The pieces the standard layout is made of: rings for overlapping bands, round tick steps,
// feature colours, the labels of sites and the title inside the circle.
#include "core/map/map_texts.h"
#include "core/map/standard/band_rings.h"
#include "core/map/standard/feature_palette.h"
#include "core/map/standard/map_label_source.h"
#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/position_ticks.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/text_object.h"
#include "map_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbicle {
namespace {

// Each case gives its spans as a start and a length on a 1000-base sequence, then the ring
// expected for each span in the same order. As the test name says, ring 0 is the outermost and
// higher rings lie further in. A span of 100 from 0 covers bases 0..99, so one from 100 shares
// nothing with it, while one from 99 shares base 99 and moves to ring 1.
TEST(BandRings, OverlappingBandsStackInwardAndTheOriginJoinsTheEnds) {
    struct Case {
        const char* name;
        std::vector<BandSpan> spans;
        bool circular;
        std::vector<int> rings;
    };
    const Case cases[] = {
        {"apart", {{0, 100}, {200, 100}}, true, {0, 0}},
        {"touching ends share no base", {{0, 100}, {100, 100}}, true, {0, 0}},
        {"one base shared", {{0, 100}, {99, 100}}, true, {0, 1}},
        {"inside another", {{100, 500}, {200, 10}, {300, 10}}, true, {0, 1, 1}},
        {"longer first at one start", {{100, 10}, {100, 500}}, true, {1, 0}},
        {"across the origin", {{950, 100}, {20, 10}}, true, {1, 0}},
        {"a linear one stops at the end", {{950, 100}, {20, 10}}, false, {0, 0}},
        {"a third ring", {{0, 300}, {100, 300}, {200, 300}}, true, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(assignBandRings(c.spans, 1000, c.circular), c.rings) << c.name;
}

// 2686 / 12 is about 224 and 154478 / 12 about 12873, and the expected steps are the round numbers
// 500 and 20000 above those quotients. A 7-base sequence still gets a step of 1.
TEST(PositionTicks, RoundStepsAndKilobasesForLongSequences) {
    EXPECT_EQ(roundTickStep(2686, 12), 500);
    EXPECT_EQ(roundTickStep(4361, 16), 500);
    EXPECT_EQ(roundTickStep(154478, 12), 20000);
    EXPECT_EQ(roundTickStep(7, 12), 1);
    // Ticks start at 0 and go up in steps; 3000 is left out because it lies past the 2686 bases.
    EXPECT_EQ(tickPositions(2686, 500),
              (std::vector<std::int64_t>{0, 500, 1000, 1500, 2000, 2500}));
    // The unit depends on the sequence length, the second argument: 2500 on 2686 bases is plain
    // digits with a group comma, 7500 on 15000 bases is 7.5 kb, and 5000000 bases gives megabases.
    EXPECT_EQ(tickText(2500, 2686), "2,500");
    EXPECT_EQ(tickText(500, 2686), "500");
    EXPECT_EQ(tickText(1000000, 5000000), "1 Mb");
    EXPECT_EQ(tickText(2500000, 5000000), "2.5 Mb");
    EXPECT_EQ(tickText(20000, 154478), "20 kb");
    EXPECT_EQ(tickText(7500, 15000), "7.5 kb");
}

TEST(MapTexts, SizesAreDrawnWithTheirDigitsGrouped) {
    const auto drawn = [](const char* stored) {
        return drawableSizeText(TextObject(StyleText(stored))).text;
    };
    EXPECT_EQ(drawn("154478 bp"), "154,478 bp");
    EXPECT_EQ(drawn("5000000 bp"), "5,000,000 bp");
    EXPECT_EQ(drawn("2686 bp"), "2,686 bp");
    EXPECT_EQ(drawn("686 bp"), "686 bp");
    // A title that is not a size is drawn as it is stored.
    EXPECT_EQ(drawn("pUC19"), "pUC19");
    // "2,686 bp" has 8 characters, so the inserted comma gets a style entry too, one per
    // character.
    EXPECT_EQ(drawableSizeText(TextObject(StyleText("2686 bp"))).styles.size(), 8u);
}

TEST(FeaturePalette, TypesHaveTheirColoursAndTextStaysReadable) {
    EXPECT_EQ(featureTypeColor("CDS"), feature_palette::kCds);
    EXPECT_EQ(featureTypeColor("promoter"), feature_palette::kPromoter);
    EXPECT_EQ(featureTypeColor("rep_origin"), feature_palette::kOrigin);
    EXPECT_EQ(featureTypeColor("misc_feature"), feature_palette::kMisc);
    // A type the palette does not name falls back to kOther.
    EXPECT_EQ(featureTypeColor("LTR"), feature_palette::kOther);
    // The text colour is picked for contrast: black on the origin colour, white on the regulatory
    // colour.
    EXPECT_EQ(textColorOn(feature_palette::kOrigin), kBlack);
    EXPECT_EQ(textColorOn(feature_palette::kRegulatory), kWhite);
}

TEST(SiteLabels, NamesAtOneSiteShowOnceAndSingleCuttersAreBold) {
    auto plasmid = test::makePlasmid(3000);
    const auto site = [&plasmid](const char* names, std::int32_t at) {
        auto marker = std::make_unique<MarkerObject>(StyleText(names), at);
        marker->automatic = true;
        plasmid->appendStored(std::move(marker));
    };
    site("EcoRI BamHI", 100);
    site("EcoRI", 100); // the same name at the same site again
    site("BamHI (split)", 900);
    // This marker is not automatic, yet at the same base it joins the site's label, after the
    // enzyme names, and is counted among its 3 objects.
    plasmid->appendStored(std::make_unique<MarkerObject>(StyleText("my marker"), 100));
    const auto seeds = collectMarkerLabels(*plasmid);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].text.text, "EcoRI, BamHI, my marker");
    EXPECT_EQ(seeds[0].objects.size(), 3u);
    // EcoRI is named by two automatic markers, but both sit at base 100, so it counts as one cut.
    // BamHI also appears at base 900, so it is not bold.
    EXPECT_TRUE(seeds[0].names[0].styleAt(0) & StyleText::kBold) << "EcoRI cuts once";
    EXPECT_FALSE(seeds[0].names[1].styleAt(0) & StyleText::kBold) << "BamHI cuts twice";
    EXPECT_EQ(seeds[1].text.text, "BamHI (split)");
}

TEST(MapTitle, TheTitleIsWrappedInsideTheCircleAndTheSizeGoesUnderIt) {
    PlasmidManager plasmid;
    // 6000 bases, circular. Even split over several lines, the title stays inside the ring.
    plasmid.initBlank("Cloning vector with a title far too long for one line inside any "
                      "circle that a page could hold",
                      6000, false);
    MapPageSpec page;
    page.area = {0, 0, 12960, 9720};
    const MapLayout layout = layOutMap(plasmid, FixedTextMeasurer::instance(), page);
    ASSERT_EQ(layout.texts.size(), 2u);
    const MapText& title = layout.texts[0];
    const MapText& size = layout.texts[1];
    EXPECT_EQ(title.role, MapText::Role::Title);
    EXPECT_EQ(size.role, MapText::Role::Size);
    EXPECT_NE(title.text.text.find('\r'), std::string::npos) << "wrapped";
    EXPECT_TRUE(title.text.styleAt(0) & StyleText::kBold);
    // The size text lies wholly below the title's box.
    EXPECT_GE(size.box.top, title.box.bottom);
    // Checking the top-left and bottom-right corners against the radius keeps both boxes inside
    // the circle.
    for (const MapText* text : {&title, &size})
        for (const Point corner :
             {Point{text->box.left, text->box.top}, Point{text->box.right, text->box.bottom}})
            EXPECT_LT(std::hypot(corner.x - layout.center.x, corner.y - layout.center.y),
                      layout.radius);
}

TEST(MapTitle, WrappingBreaksAtSpacesAndInsideTooLongWords) {
    const auto& measurer = FixedTextMeasurer::instance();
    const FontDescr font; // 120 units a character
    // At 120 units a character, "pUC19 cloning" needs 1560 and "cloning vector" 1680, both over
    // 1300, so each word gets its own line.
    EXPECT_EQ(wrapText(StyleText("pUC19 cloning vector"), font, measurer, 1300).text,
              "pUC19\rcloning\rvector");
    // 600 / 120 fits exactly 5 characters, so a word of 12 letters with no space is cut into 5, 5
    // and 2.
    EXPECT_EQ(wrapText(StyleText("abcdefghijkl"), font, measurer, 600).text, "abcde\rfghij\rkl");
    EXPECT_EQ(wrapText(StyleText("fits"), font, measurer, 5000).text, "fits");
}

// The three "exons" arcs share a site position index of 0..2 with site length 3, so they are laid
// out as parts of one feature. Each is checked both on a circle and on a line.
TEST(FeatureParts, ThePartsOfOneFeatureShareARingOneNameAndTheLinesBetweenThem) {
    for (const bool isLinear : {false, true}) {
        auto plasmid = test::makePlasmid(3000, isLinear);
        // An arc over the gap of the feature below: the parts and their joining line must
        // stay clear of it.
        plasmid->appendStored(test::makeArc(1150, 100));
        const std::pair<std::int32_t, std::int32_t> parts[] = {
            {1000, 100}, {1400, 300}, {2000, 50}};
        for (std::size_t i = 0; i < 3; ++i) {
            auto part = test::makeArc(parts[i].first, parts[i].second);
            part->text = StyleText("exons");
            part->sitePosition = std::int32_t(i);
            part->siteLength = 3;
            plasmid->appendStored(std::move(part));
        }
        MapPageSpec page;
        page.area = {0, 0, 12960, 12960};
        const MapLayout layout = layOutMap(*plasmid, FixedTextMeasurer::instance(), page);
        ASSERT_EQ(layout.bands.size(), 4u);
        const MapBand& lone = layout.bands[0];
        int named = 0;
        for (std::size_t i = 1; i < 4; ++i) {
            const MapBand& part = layout.bands[i];
            // Every part shares the first part's ring and fill, and the lone arc sits on another
            // ring.
            EXPECT_EQ(part.ring, layout.bands[1].ring) << "linear " << isLinear;
            EXPECT_NE(part.ring, lone.ring);
            EXPECT_EQ(part.fill, layout.bands[1].fill);
            // Only the first part has no link; each later part carries a line back to the part
            // before it.
            EXPECT_EQ(part.link.empty(), i == 1) << "a line from the part before";
            named += part.textInside ? 1 : 0;
        }
        // The feature's name may appear inside a band or as an outside label, but exactly once in
        // total.
        for (const MapLabel& label : layout.labels)
            named += label.text.text == "exons" ? 1 : 0;
        EXPECT_EQ(named, 1) << "one name for the feature";
    }
}

// Every value here is far outside what a map holds: a centre near the int32 limits, a huge line
// width, radius 1, a title box spanning the int32 range, a marker at a negative base with font
// size 18790, and an arc 2000000000 bases long.
TEST(DamagedMaps, ValuesFromAFileCannotThrowTheLayoutOffThePage) {
    // Sizes no map has, as a damaged file can hold them.
    for (const bool linear : {false, true}) {
        auto plasmid = test::makePlasmid(5000, linear);
        plasmid->center = {2000000000, -2000000000};
        plasmid->options.plasmidLineWidth = 1344293237;
        plasmid->options.radius = 1;
        auto title = std::make_unique<TextObject>(StyleText("pTitle"));
        title->bounds = {-2000000000, -2000000000, 2000000000, 2000000000};
        plasmid->appendStored(std::move(title));
        plasmid->appendStored(std::make_unique<TextObject>(StyleText("5000 bp")));
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), -2000000000);
        marker->font.size = 18790;
        plasmid->appendStored(std::move(marker));
        plasmid->appendStored(test::makeArc(4000, 2000000000, kArrowBoth));
        MapPageSpec page;
        page.area = {-2000, -9000, 4000, 9000};
        const MapLayout layout = layOutMap(*plasmid, FixedTextMeasurer::instance(), page);
        const Rect drawn = layout.drawingBounds();
        // Whatever the file holds, everything drawn must stay within 100000 units of the origin on
        // each side.
        EXPECT_GT(drawn.left, -100000) << linear;
        EXPECT_LT(drawn.right, 100000) << linear;
        EXPECT_GT(drawn.top, -100000) << linear;
        EXPECT_LT(drawn.bottom, 100000) << linear;
        // The single arc still yields exactly one band.
        EXPECT_EQ(layout.bands.size(), 1u);
    }
}

} // namespace
} // namespace orbicle
