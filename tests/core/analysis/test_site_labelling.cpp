/*
 * Tests how chosen enzymes become markers on a searched circular plasmid. Each cut position gets
 * one marker, shared by every chosen name cutting there; names carry italic prefixes, twins are
 * redirected, and the match fields are copied onto the marker. Also covers EnzymeNames, which
 * treats entries sharing a name as one enzyme, and the selection helpers that turn cut counts and
 * typed fields into the enzymes to label and their order.
 */
#include "analysis_test_support.h"

#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_marker_merge.h"
#include "core/analysis/site_search.h"
#include "core/model/global_options.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using testing::listOf;

// listOf builds entries from the patterns, and the names are then overwritten in the same order,
// so entries[i] names entry i.
EnzymeList namedList(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> patterns;
    for (const auto& entry : entries)
        patterns.push_back(entry.second);
    EnzymeList list = listOf(patterns);
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.at(i).name = entries[i].first;
    return list;
}

std::unique_ptr<PlasmidManager> searchedPlasmid(const std::string& bases,
                                                const EnzymeList& enzymes) {
    auto plasmid = std::make_unique<PlasmidManager>();
    auto sequence = std::make_unique<SequenceData>();
    sequence->bases = bases;
    plasmid->setSequence(std::move(sequence), false);
    EXPECT_TRUE(findAllSites(*plasmid->sequence, enzymes, Topology::Circular));
    return plasmid;
}

std::vector<const MarkerObject*> siteMarkers(const PlasmidManager& plasmid) {
    std::vector<const MarkerObject*> markers;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Marker)
            markers.push_back(static_cast<const MarkerObject*>(object.get()));
    return markers;
}

// One character per text position, 'i' where italic and '.' elsewhere. "iii.." for "EcoRI"
// therefore means only "Eco" is italic.
std::string italicPattern(const StyleText& text) {
    std::string pattern;
    for (std::size_t i = 0; i < text.text.size(); ++i)
        pattern += (text.styleAt(i) & StyleText::kItalic) ? 'i' : '.';
    return pattern;
}

TEST(SiteLabelling, MarkerAtTheCutWithItalicPrefixAndMatchFields) {
    // This writes the shared global options, and the last line resets them so later tests see the
    // defaults.
    GlobalOptions::current().markerFont.size = 123;
    const EnzymeList enzymes = namedList({{"EcoRI", "G^AATTC"}});
    // In this 15-base circle, G is at 12 and AATTC wraps through 13, 14, 0, 1 and 2. The cut after
    // G falls at 13, while sitePosition keeps the site's start, 12.
    auto plasmid = searchedPlasmid("TTCAAAAAAAAAGAA", enzymes); // the site runs across the end
    labelSites(*plasmid, enzymes, {0});
    const auto markers = siteMarkers(*plasmid);
    ASSERT_EQ(markers.size(), 1u);
    const MarkerObject& m = *markers[0];
    EXPECT_EQ(m.text.text, "EcoRI");
    EXPECT_EQ(italicPattern(m.text), "iii..");
    EXPECT_EQ(m.position, 13);
    EXPECT_EQ(m.sitePosition, 12);
    EXPECT_EQ(m.siteLength, 6);
    EXPECT_EQ(m.enzymeIndex, 0);
    EXPECT_TRUE(m.automatic);
    EXPECT_EQ(m.font.size, 123);
    GlobalOptions::current() = GlobalOptions{};
}

TEST(SiteLabelling, EnzymesCuttingAtOneBasePairShareAMarker) {
    // EcoRI cuts G^AATTC; "Tsp" cuts ^AATT, the same base pair.
    const EnzymeList enzymes =
        namedList({{"EcoRI", "G^AATTC"}, {"Tsp", "^AATT"}, {"Eco", "G^AATTC"}});
    // G is at 3, so EcoRI cuts at 4, and Tsp's AATT also starts and cuts at 4. One marker holds
    // both names, and its enzymeIndex is EcoRI's.
    auto plasmid = searchedPlasmid("CCCGAATTCCCC", enzymes);
    const auto before = plasmid->objectCount();
    labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, {0, 1}));
    auto markers = siteMarkers(*plasmid);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(plasmid->objectCount(), before + 1);
    // OK orders the shorter site first, but the enzyme labs buy names the marker.
    EXPECT_EQ(markers[0]->text.text, "EcoRI Tsp");
    EXPECT_EQ(italicPattern(markers[0]->text), "iii...iii");
    EXPECT_EQ(markers[0]->enzymeIndex, 0);

    // A second labelling adds to the existing automatic marker. A name already in its text is
    // skipped, while Eco is compared as a whole name and so appended.
    labelSites(*plasmid, enzymes, {0});
    EXPECT_EQ(siteMarkers(*plasmid)[0]->text.text, "EcoRI Tsp") << "EcoRI is already there";
    labelSites(*plasmid, enzymes, {2}); // "Eco" is a name of its own, not part of "EcoRI"
    EXPECT_EQ(siteMarkers(*plasmid)[0]->text.text, "EcoRI Tsp Eco");
    EXPECT_EQ(siteMarkers(*plasmid).size(), 1u);
}

TEST(SiteLabelling, OnlyAutomaticPlainMarkersMerge) {
    const EnzymeList enzymes = namedList({{"EcoRI", "G^AATTC"}});
    auto plasmid = searchedPlasmid("CCCGAATTCCCC", enzymes);
    // A marker placed by the user at the cut position is left as it is, and the site gets a second
    // marker after it.
    plasmid->addObject(std::make_unique<MarkerObject>(StyleText("mine"), 4));
    labelSites(*plasmid, enzymes, {0});
    EXPECT_EQ(siteMarkers(*plasmid).size(), 2u);
    EXPECT_EQ(siteMarkers(*plasmid)[0]->text.text, "mine");
}

TEST(SiteLabelling, TwinLabelsItsTwinsSitesUnderItsOwnName) {
    EnzymeList enzymes =
        namedList({{"MboI", "^GATC"}, {"DpnII", "^GATC"}, {"Sau3AI", "^GATC"}, {"Other", "CC"}});
    // computeTwins points DpnII and Sau3AI at MboI. Each entry still keeps its own cut count.
    // Choosing Sau3AI labels the GATC sites at 1 and 7, cut before the G, with Sau3AI's name but
    // enzymeIndex 0.
    enzymes.computeTwins();
    auto plasmid = searchedPlasmid("AGATCAAGATCA", enzymes);
    EXPECT_EQ(plasmid->sequence->cutCounts, (std::vector<std::int32_t>{2, 2, 2, 0}));
    labelSites(*plasmid, enzymes, {2});
    const auto markers = siteMarkers(*plasmid);
    ASSERT_EQ(markers.size(), 2u);
    for (const MarkerObject* m : markers) {
        EXPECT_EQ(m->text.text, "Sau3AI");
        EXPECT_EQ(m->enzymeIndex, 0);
    }
    EXPECT_EQ(markers[0]->position, 1);
    EXPECT_EQ(markers[1]->position, 7);
}

TEST(SiteLabelling, NothingChosenAddsNothing) {
    const EnzymeList enzymes = namedList({{"EcoRI", "G^AATTC"}});
    auto plasmid = searchedPlasmid("CCCGAATTCCCC", enzymes);
    const auto before = plasmid->objectCount();
    labelSites(*plasmid, enzymes, {});
    // Indices outside the list, here 5 and -1, are skipped.
    labelSites(*plasmid, enzymes, {5, -1});
    EXPECT_EQ(plasmid->objectCount(), before);
}

TEST(SiteLabelling, SingleSiteUsesTheGivenName) {
    const EnzymeList enzymes = namedList({{"EcoRI", "G^AATTC"}, {"Other", "GG"}});
    auto plasmid = searchedPlasmid("CCCGAATTCCCC", enzymes);
    // The text comes from the entry given, here 1, while enzymeIndex comes from the match. An
    // entry index past the list gives nullptr.
    MarkerObject* marker = labelSite(*plasmid, enzymes, plasmid->sequence->matches[0], 1);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text.text, "Other");
    EXPECT_EQ(marker->enzymeIndex, 0);
    EXPECT_EQ(labelSite(*plasmid, enzymes, plasmid->sequence->matches[0], 9), nullptr);
}

TEST(EnzymeNames, EntriesSharingANameAreOneEnzyme) {
    // BsaI is listed once per strand; MboI's twin Sau3AI counts its sites.
    EnzymeList enzymes = namedList({{"BsaI", "GGTCTCN^"},
                                    {"BsaI", "^NNNNNGAGACC"},
                                    {"EcoRI", "G^AATTC"},
                                    {"MboI", "^GATC"},
                                    {"Sau3AI", "^GATC"}});
    enzymes.computeTwins();
    // Names follow list order: BsaI, EcoRI, MboI, Sau3AI. patterns joins a name's patterns with ",
    // ", and nameOfEntry maps entry 4 to name 3. find is case-sensitive. entriesOf drops names
    // that are outside the range or repeated and returns entry indices in ascending order.
    const EnzymeNames names(enzymes);
    ASSERT_EQ(names.count(), 4u);
    EXPECT_EQ(names.name(0), "BsaI");
    EXPECT_EQ(names.entries(0), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(names.patterns(enzymes, 0), "GGTCTCN^, ^NNNNNGAGACC");
    EXPECT_EQ(names.nameOfEntry(4), 3u);
    EXPECT_EQ(names.find("EcoRI"), std::optional<std::size_t>(1));
    EXPECT_EQ(names.find("ecori"), std::nullopt);
    EXPECT_EQ(names.entriesOf({3, 0, 9, -1, 0}), (std::vector<std::int32_t>{0, 1, 4}));

    // One BsaI site on each strand: BsaI cuts twice, so it is no single cutter.
    auto plasmid = searchedPlasmid("AAGGTCTCAAAAAAAAAAAGAGACCAAAAGATCA", enzymes);
    const std::vector<std::int32_t> perName = names.cutsPerName(plasmid->sequence->cutCounts);
    EXPECT_EQ(perName, (std::vector<std::int32_t>{2, 0, 1, 1}));
    EXPECT_EQ(enzymesWithCuts(perName, cutBoundsFor(CutFilter::SingleCutters)),
              (std::vector<std::int32_t>{2, 3}));

    // Choosing BsaI labels the sites of both its entries.
    labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, names.entriesOf({0})));
    std::vector<std::pair<std::int32_t, std::string>> labelled;
    for (const MarkerObject* m : siteMarkers(*plasmid))
        labelled.emplace_back(m->position, m->text.text);
    EXPECT_EQ(labelled,
              (std::vector<std::pair<std::int32_t, std::string>>{{9, "BsaI"}, {14, "BsaI"}}));
}

TEST(SiteLabelling, ACutAcrossTheOriginLiesInsideTheCircleWithOneLabelPerName) {
    // TCGA runs across the end and is cut after it, at the origin, where the other entry of
    // the same name cuts too.
    const EnzymeList enzymes = namedList({{"TaqX", "TC^GA"}, {"TaqX", "^GAAA"}});
    // TC sits at 18 and 19 and GA at 0 and 1, so the first entry cuts at 20, which wraps to 0, the
    // same spot as the second entry's GAAA. They share one marker at 0, and its sitePosition stays
    // 18.
    auto plasmid = searchedPlasmid("GAAAAATTCCCCCCCCCCTC", enzymes);
    const EnzymeNames names(enzymes);
    labelSites(*plasmid, enzymes, orderChosenEnzymes(enzymes, names.entriesOf({0})));
    const auto markers = siteMarkers(*plasmid);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->text.text, "TaqX");
    EXPECT_EQ(markers[0]->position, 0);
    EXPECT_EQ(markers[0]->sitePosition, 18);
}

TEST(EnzymeSelection, BoundsFromTheButtonsAndTheCutsFields) {
    EXPECT_EQ(cutBoundsFor(CutFilter::SingleCutters), (CutBounds{1, 1}));
    // An upper bound of 0 means there is no upper limit: {1, 0} lists every enzyme that cuts at
    // all, and {0, 0} lists every enzyme.
    EXPECT_EQ(cutBoundsFor(CutFilter::AllCutters), (CutBounds{1, 0}));
    EXPECT_EQ(cutBoundsFor(CutFilter::AllEnzymes), (CutBounds{0, 0}));
    struct Case {
        const char* from;
        const char* to;
        std::optional<CutBounds> bounds;
    };
    const Case cases[] = {
        {"2", "1", CutBounds{2, 2}},        {"2", "5", CutBounds{2, 5}},
        {" 3 ", "", CutBounds{3, 3}},       {"1", "x", CutBounds{1, 1}},
        {"0", "5", std::nullopt},           {"", "5", std::nullopt},
        {"-2", "5", std::nullopt},          {"2a", "5", std::nullopt},
        {"99999999999", "1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutBoundsFromFields(c.from, c.to), c.bounds) << c.from << " to " << c.to;
}

TEST(EnzymeSelection, ListingByCutsAndOrderingTheChoice) {
    const std::vector<std::int32_t> counts = {0, 1, 2, 3, 1, 2};
    EXPECT_EQ(enzymesWithCuts(counts, {1, 1}), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(enzymesWithCuts(counts, {1, 0}), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(enzymesWithCuts(counts, {0, 0}), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(enzymesWithCuts(counts, {2, 2}), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(enzymesWithCuts(counts, {2, 3}), (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(enzymesFoundText(5), "5 enzymes found");

    const EnzymeList enzymes = listOf({"GAATTC", "GATC", "GGCC", "AGCTTT", "CC"});
    // Chosen entries are ordered by site length, shorter first, with equal lengths kept in index
    // order: CC (2), then GATC and GGCC (4), then GAATTC and AGCTTT (6). Index 7 is past the list
    // and is dropped.
    EXPECT_EQ(orderChosenEnzymes(enzymes, {0, 1, 2, 3, 4, 7}),
              (std::vector<std::int32_t>{4, 1, 2, 0, 3}));
}

} // namespace
} // namespace orbicle
