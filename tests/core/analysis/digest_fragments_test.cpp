/*
 * Checks how buildDigestFragments turns automatic site markers on a plasmid into fragments with a
 * size, 0-based inclusive start and end, and the marker and site at each end. It also checks which
 * markers digestCuts counts and in what order. The remaining tests cover digestListingLine's
 * fixed-column text, where positions become 1-based and a molecule end prints as None, and
 * buildDigestEndDrawing's strand drawings of each fragment's ends. Every case builds its plasmid
 * with makePlasmid and addSite before digesting.
 */
#include "core/analysis/digest_end_drawing.h"
#include "core/analysis/digest_fragments.h"
#include "text_view_fixtures.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using namespace textviews;

// One table-driven case: marker cut positions, possibly unsorted or out of range, and the expected
// fragments as 0-based inclusive triples.
struct CutCase {
    const char* name;
    bool linear;
    std::vector<std::int32_t> cuts;
    // Expected fragments: size, start, end.
    std::vector<std::array<std::int32_t, 3>> fragments;
};

class DigestCuts : public ::testing::TestWithParam<CutCase> {};

// Each cut gets its own name and a 6-base site that starts one base before the cut.
TEST_P(DigestCuts, FragmentsFollowTheCutsOnA4000bpPlasmid) {
    const CutCase& c = GetParam();
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4000, c.linear);
    for (std::int32_t cut : c.cuts)
        addSite(plasmid, "Cut" + std::to_string(cut), cut, cut - 1, 6);
    const auto fragments = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(fragments.size(), c.fragments.size());
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fragments[i].size, c.fragments[i][0]);
        EXPECT_EQ(fragments[i].start, c.fragments[i][1]);
        EXPECT_EQ(fragments[i].end, c.fragments[i][2]);
    }
}

// Circular cuts wrap: one cut at 100 gives a single 4000 bp fragment from 100 round to 99; 4003 is
// taken as 3, giving 1097 bases from 3 to 1099 and 2903 from 1100 round to 2. On a line, cuts at 0
// and 4000 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigestCuts,
    ::testing::Values(
        CutCase{"NoCutCircular", false, {}, {{4000, 0, 3999}}},
        CutCase{"NoCutLinear", true, {}, {{4000, 0, 3999}}},
        CutCase{"OneCutCircular", false, {100}, {{4000, 100, 99}}},
        CutCase{"OneCutLinear", true, {100}, {{100, 0, 99}, {3900, 100, 3999}}},
        CutCase{"TwoCutsCircular", false, {1100, 100}, {{1000, 100, 1099}, {3000, 1100, 99}}},
        CutCase{"TwoCutsLinear",
                true,
                {100, 1100},
                {{100, 0, 99}, {1000, 100, 1099}, {2900, 1100, 3999}}},
        CutCase{"CutAtOriginCircular", false, {0, 2000}, {{2000, 0, 1999}, {2000, 2000, 3999}}},
        CutCase{"CutsPastTheEndTakenModuloTheLength",
                false,
                {4003, 1100},
                {{1097, 3, 1099}, {2903, 1100, 2}}},
        CutCase{"CutsAtTheEndsOfALinearMoleculeCutNothing",
                true,
                {0, 4000, 1100},
                {{1100, 0, 1099}, {2900, 1100, 3999}}}),
    [](const auto& param) { return std::string(param.param.name); });

// On a line the outer fragments have no marker at the molecule end and report site 0 there; a lone
// cut on a circle bounds its single fragment on both sides.
TEST(DigestFragments, EndsNameTheirMarkersAndSites) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4000, true);
    MarkerObject* a = addSite(plasmid, "EcoRI", 100, 99, 6);
    MarkerObject* b = addSite(plasmid, "HindIII", 1100, 1099, 6);
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].leftMarker, nullptr);
    EXPECT_EQ(f[0].leftSite, 0);
    EXPECT_EQ(f[0].rightMarker, a);
    // rightSite is the marker's site start (99), not its cut (100).
    EXPECT_EQ(f[0].rightSite, 99);
    EXPECT_EQ(f[1].leftMarker, a);
    EXPECT_EQ(f[1].rightMarker, b);
    EXPECT_EQ(f[1].rightSite, 1099);
    EXPECT_EQ(f[2].leftMarker, b);
    EXPECT_EQ(f[2].rightMarker, nullptr);
    EXPECT_EQ(f[2].rightSite, 0);

    PlasmidManager circle;
    makePlasmid(circle, 4000, false);
    MarkerObject* only = addSite(circle, "EcoRI", 100, 99, 6);
    const auto one = buildDigestFragments(circle, nullptr);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].leftMarker, only);
    EXPECT_EQ(one[0].rightMarker, only);
    EXPECT_EQ(one[0].rightSite, 99);
}

// Only automatic site markers cut; they are sorted by cut position, and the two at 500 keep the
// order they were added in.
TEST(DigestFragments, OnlyLabelledSiteMarkersCutAndTiesKeepObjectOrder) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 1000, true);
    addMarker(plasmid, "plain", 300); // an ordinary marker does not cut
    ArcObject* arc = addArc(plasmid, "gene", 400, 50, kWhite);
    arc->automatic = true; // nor does an arc, even one marked automatic
    MarkerObject* second = addSite(plasmid, "Second", 500, 499, 4);
    MarkerObject* first = addSite(plasmid, "First", 200, 199, 4);
    MarkerObject* tie = addSite(plasmid, "Tie", 500, 497, 4);
    const auto cuts = digestCuts(plasmid);
    EXPECT_EQ(cuts, (std::vector<const MarkerObject*>{first, second, tie}));
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 4u);
    // Two markers at one cut leave a zero-length fragment between them, which is still listed.
    EXPECT_EQ(f[2].size, 0); // between the two markers at 500
    EXPECT_EQ(f[2].leftMarker, second);
    EXPECT_EQ(f[2].rightMarker, tie);
}

// With no bases there is nothing to digest, even when site markers exist.
TEST(DigestFragments, NoSequenceListsNothing) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4000, false, "");
    addSite(plasmid, "EcoRI", 100, 99, 6);
    EXPECT_TRUE(buildDigestFragments(plasmid, nullptr).empty());
}

// Listing lines print 1-based positions, so 0 to 99 shows as 1 to 100; a long merged label keeps
// its full text and pushes the later columns right.
TEST(DigestListingLine, FormatsNumbersAndNamesInFixedColumns) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4000, true);
    addSite(plasmid, "EcoRI", 100, 99, 6);
    addSite(plasmid, "BamHI, HindIII", 1100, 1099, 6); // a merged label
    const auto f = buildDigestFragments(plasmid, nullptr);
    EXPECT_EQ(digestListingLine(f[0], 0), " 1    100  (    1-  100) None   /EcoRI     ");
    EXPECT_EQ(digestListingLine(f[1], 1), " 2   1000  (  101- 1100) EcoRI  /BamHI, HindIII   ");
    EXPECT_EQ(digestListingLine(f[2], 2), " 3   2900  ( 1101- 4000) BamHI, HindIII/None      ");
}

/// A 100 bp sequence of T with GAATTC written at `site` (wrapping round the origin).
std::string withEcoRISite(std::int32_t site, bool lowerCase = false) {
    std::string bases(100, 'T');
    const std::string ecoRI = lowerCase ? "gaattc" : "GAATTC";
    for (int k = 0; k < 6; ++k)
        bases[std::size_t((site + k) % 100)] = ecoRI[std::size_t(k)];
    return bases;
}

// top and bottom are the expected strand texts, with '|' at the cut and "..." for the fragment's
// interior.
struct DrawingCase {
    const char* name;
    std::int32_t site;
    std::int32_t cut;
    bool lowerCase;
    const char* top;
    const char* bottom;
};

class DigestEndDrawings : public ::testing::TestWithParam<DrawingCase> {};

// One site on a circle: the single fragment has the site at both ends.
TEST_P(DigestEndDrawings, BoldRunsBelongToTheFragmentAndTheBottomCutIsMirrored) {
    const DrawingCase& c = GetParam();
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100, false);
    plasmid.sequence->bases = withEcoRISite(c.site, c.lowerCase);
    addSite(plasmid, "EcoRI", c.cut, c.site, 6);
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 1u);
    const DigestEndDrawing drawing = buildDigestEndDrawing(f[0], plasmid.sequence->bases);
    EXPECT_EQ(digestStrandText(drawing.top), c.top);
    EXPECT_EQ(digestStrandText(drawing.bottom), c.bottom);
}

// For CutAcrossOrigin the site covers bases 97 to 99 and then 0 to 1 before the cut at 2, so the
// top strand reads GAATT|C.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigestEndDrawings,
    ::testing::Values(
        DrawingCase{"EcoRI", 40, 41, false, "G|AATTC...G|AATTC", "CTTAA|G...CTTAA|G"},
        DrawingCase{"LowerCase", 40, 41, true, "g|aattc...g|aattc", "CTTAA|G...CTTAA|G"},
        DrawingCase{"SiteAcrossOrigin", 97, 98, false, "G|AATTC...G|AATTC", "CTTAA|G...CTTAA|G"},
        DrawingCase{"CutAcrossOrigin", 97, 2, false, "GAATT|C...GAATT|C", "C|TTAAG...C|TTAAG"}),
    [](const auto& param) { return std::string(param.param.name); });

// On a line, the first fragment's left end is the molecule end (5'---) and its right end is the
// EcoRI cut; the bases before the cut are bold because they belong to that fragment.
TEST(DigestEndDrawing, BoldAndRegularRunsAndMoleculeEnds) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100, true);
    plasmid.sequence->bases = withEcoRISite(40);
    addSite(plasmid, "EcoRI", 41, 40, 6);
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 2u);
    using K = DigestStrandPiece::Kind;
    const DigestEndDrawing first = buildDigestEndDrawing(f[0], plasmid.sequence->bases);
    EXPECT_EQ(first.top, (std::vector<DigestStrandPiece>{{K::Fixed, "5'---", false},
                                                         {K::Fixed, "...", false},
                                                         {K::Bases, "G", true},
                                                         {K::Cut, "", false},
                                                         {K::Bases, "AATTC", false}}));
    EXPECT_EQ(digestStrandText(first.bottom), "3'---...CTTAA|G");
    EXPECT_EQ(first.bottom[2], (DigestStrandPiece{K::Bases, "CTTAA", true}));
    const DigestEndDrawing second = buildDigestEndDrawing(f[1], plasmid.sequence->bases);
    // In the second fragment the bold run switches sides: the G stays with the first fragment and
    // AATTC starts this one.
    EXPECT_EQ(second.top[0], (DigestStrandPiece{K::Bases, "G", false}));
    EXPECT_EQ(second.top[2], (DigestStrandPiece{K::Bases, "AATTC", true}));
    EXPECT_EQ(digestStrandText(second.top), "G|AATTC...---3'");
    EXPECT_EQ(digestStrandText(second.bottom), "CTTAA|G...---5'");
}

// An uncut circle gives one whole fragment whose ends are drawn as plain molecule ends.
TEST(DigestEndDrawing, NoSitesDrawsOnlyTheMoleculeEnds) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4000, false);
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(digestListingLine(f[0], 0), " 1   4000  (    1- 4000) None   /None      ");
    const DigestEndDrawing drawing = buildDigestEndDrawing(f[0], plasmid.sequence->bases);
    EXPECT_EQ(digestStrandText(drawing.top), "5'---...---3'");
    EXPECT_EQ(digestStrandText(drawing.bottom), "3'---...---5'");
}

// Site starts, lengths and cuts far out of range or negative must still produce drawing pieces of
// at most 64 characters; digestComplement returns upper case, pairs u with A and turns n into X.
TEST(DigestEndDrawing, DamagedSitePositionsStayBoundedAndComplementsAreUpperCase) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 10, false, "acgun");
    addSite(plasmid, "Odd", 3, 2000000000, 2000000000);
    addSite(plasmid, "Low", INT32_MIN, INT32_MAX, 6);
    addSite(plasmid, "High", INT32_MAX, INT32_MIN, -5);
    const auto f = buildDigestFragments(plasmid, nullptr);
    ASSERT_EQ(f.size(), 3u);
    for (const DigestFragment& fragment : f) {
        const DigestEndDrawing drawing = buildDigestEndDrawing(fragment, plasmid.sequence->bases);
        for (const auto& piece : drawing.top)
            EXPECT_LE(piece.text.size(), 64u);
        for (const auto& piece : drawing.bottom)
            EXPECT_LE(piece.text.size(), 64u);
    }
    EXPECT_EQ(digestComplement('a'), 'T');
    EXPECT_EQ(digestComplement('u'), 'A');
    EXPECT_EQ(digestComplement('n'), 'X');
}

} // namespace
} // namespace orbicle
