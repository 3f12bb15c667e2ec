#include "core/analysis/digest_end_drawing.h"
#include "core/analysis/digest_ends.h"
#include "core/analysis/digest_fragments.h"
#include "core/analysis/enzyme_import.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_cuts.h"
#include "text_view_fixtures.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using namespace textviews;

/// Entries as the default enzyme list writes them: an asymmetric site once per strand under
/// one name, padded with N only as far as that strand's top cut.
EnzymeList listOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
    EnzymeList list;
    for (const auto& [name, pattern] : entries)
        list.add(enzymeFromImportPattern(name, pattern));
    return list;
}

struct OffsetCase {
    const char* name;
    const char* pattern; ///< the entry asked about
    std::int32_t top;
    std::int32_t bottom;
};

class EnzymeCutOffsetsFromTheList : public ::testing::TestWithParam<OffsetCase> {};

// Expected offsets follow the enzymes' published cuts, e.g. BsaI GGTCTC(1/5): on the strand
// written GGTCTC the top strand is cut 1 and the bottom strand 5 bases after the site.
TEST_P(EnzymeCutOffsetsFromTheList, BothStrandsCutWhereTheEnzymeCuts) {
    const EnzymeList list = listOf({{"AarI", "CACCTGCNNNN!"},
                                    {"AarI", "!NNNNNNNNGCAGGTG"},
                                    {"AccBSI", "CCG!CTC"},
                                    {"AccBSI", "GAG!CGG"},
                                    {"BglI", "GCCNNNN!NGGC"},
                                    {"BpmI", "CTGGAGNNNNNNNNNNNNNNNN!"},
                                    {"BpmI", "!NNNNNNNNNNNNNNCTCCAG"},
                                    {"BsaI", "GGTCTCN!"},
                                    {"BsaI", "!NNNNNGAGACC"},
                                    {"BsmBI", "CGTCTCN!"},
                                    {"BsmBI", "!NNNNNGAGACG"},
                                    {"BsrDI", "GCAATGNN!"},
                                    {"BsrDI", "!CATTGC"},
                                    {"EcoRI", "G!AATTC"},
                                    {"KpnI", "GGTAC!C"},
                                    {"Lone", "GAGTCN!"},
                                    {"SapI", "GCTCTTCN!"},
                                    {"SapI", "!NNNNGAAGAGC"},
                                    {"SmaI", "CCC!GGG"}});
    const OffsetCase& c = GetParam();
    const Enzyme wanted = enzymeFromImportPattern(c.name, c.pattern);
    const std::int32_t index = list.find(wanted);
    ASSERT_GE(index, 0);
    EXPECT_EQ(enzymeCutOffsets(list, std::size_t(index)), (EnzymeCutOffsets{c.top, c.bottom}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnzymeCutOffsetsFromTheList,
    ::testing::Values(OffsetCase{"BsaI", "GGTCTCN!", 7, 11},                 // (1/5)
                      OffsetCase{"BsaI", "!NNNNNGAGACC", 0, 4},              // the other strand
                      OffsetCase{"BsmBI", "CGTCTCN!", 7, 11},                // (1/5)
                      OffsetCase{"BsmBI", "!NNNNNGAGACG", 0, 4},             //
                      OffsetCase{"SapI", "GCTCTTCN!", 8, 11},                // (1/4)
                      OffsetCase{"SapI", "!NNNNGAAGAGC", 0, 3},              //
                      OffsetCase{"BpmI", "CTGGAGNNNNNNNNNNNNNNNN!", 22, 20}, // (16/14)
                      OffsetCase{"BpmI", "!NNNNNNNNNNNNNNCTCCAG", 0, -2},    //
                      OffsetCase{"AarI", "CACCTGCNNNN!", 11, 15},            // (4/8)
                      OffsetCase{"AarI", "!NNNNNNNNGCAGGTG", 0, 4},          //
                      OffsetCase{"BsrDI", "GCAATGNN!", 8, 6},                // (2/0)
                      OffsetCase{"BsrDI", "!CATTGC", 0, -2},                 //
                      OffsetCase{"AccBSI", "CCG!CTC", 3, 3},                 // blunt, asymmetric
                      OffsetCase{"AccBSI", "GAG!CGG", 3, 3},                 //
                      OffsetCase{"EcoRI", "G!AATTC", 1, 5},                  // palindromes
                      OffsetCase{"KpnI", "GGTAC!C", 5, 1},                   //
                      OffsetCase{"SmaI", "CCC!GGG", 3, 3},                   //
                      OffsetCase{"BglI", "GCCNNNN!NGGC", 7, 4},              //
                      OffsetCase{"Lone", "GAGTCN!", 6, -1}), // no partner: taken as mirrored
    [](const auto& param) { return std::string(param.param.name) + std::to_string(param.index); });

struct EndCase {
    const char* name;
    const char* pattern;
    std::int32_t site; ///< index of the pattern's first base in the 60-base sequence
    DigestEnd left;    ///< the end of the fragment after the cut
    DigestEnd right;   ///< the end of the fragment before it
};

class DigestEndsAtOneSite : public ::testing::TestWithParam<EndCase> {};

// A linear sequence of 60 bases with one site gives two fragments whose facing ends carry the
// same overhang, its bases read 5' to 3' on the strand that is left single.
TEST_P(DigestEndsAtOneSite, EndsCarryTheOverhangOnTheRightStrand) {
    const EnzymeList list = listOf({{"BsaI", "GGTCTCN!"},
                                    {"BsaI", "!NNNNNGAGACC"},
                                    {"BpmI", "CTGGAGNNNNNNNNNNNNNNNN!"},
                                    {"BpmI", "!NNNNNNNNNNNNNNCTCCAG"},
                                    {"EcoRI", "G!AATTC"},
                                    {"KpnI", "GGTAC!C"},
                                    {"SmaI", "CCC!GGG"}});
    const EndCase& c = GetParam();
    const Enzyme enzyme = enzymeFromImportPattern(c.name, c.pattern);
    const std::string bases = "ATGCATGCATGCATGCATGCACGGTCTCAGCTAGGTACCGAATTCCCGGGCTCCAGATTT";
    PlasmidManager plasmid;
    makePlasmid(plasmid, 60, true, bases);
    MarkerObject* marker =
        addSite(plasmid, c.name, c.site + enzyme.cutOffset, c.site, enzyme.siteLength);
    marker->enzymeIndex = list.find(enzyme);
    const auto fragments = buildDigestFragments(plasmid, &list);
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(digestRightEnd(fragments[0], bases), c.right);
    EXPECT_EQ(digestLeftEnd(fragments[1], bases), c.left);
    EXPECT_EQ(digestLeftEnd(fragments[0], bases), DigestEnd{}); // the molecule's own end
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DigestEndsAtOneSite,
    ::testing::Values(
        // GGTCTC at 22: top cut after 29 (A|GCTA), bottom after 33.
        EndCase{"BsaI", "GGTCTCN!", 22, {-4, "GCTA"}, {-4, "TAGC"}},
        // CTGGAG on the bottom strand (CTCCAG at 50): top cut after 36, bottom after 34.
        EndCase{"BpmI", "!NNNNNNNNNNNNNNCTCCAG", 36, {2, "AC"}, {2, "GT"}},
        EndCase{"EcoRI", "G!AATTC", 39, {-4, "AATT"}, {-4, "AATT"}},
        EndCase{"KpnI", "GGTAC!C", 33, {4, "GTAC"}, {4, "GTAC"}},
        EndCase{"SmaI", "CCC!GGG", 45, {0, ""}, {0, ""}}),
    [](const auto& param) { return std::string(param.param.name); });

// The drawing spans the site and both cuts: BsaI's GGTCTC(1/5) leaves four bases single,
// regular on the strand that belongs to the neighbour.
TEST(DigestEndDrawing, ShowsBothCutsOfATypeIISSite) {
    const EnzymeList list = listOf({{"BsaI", "GGTCTCN!"}, {"BsaI", "!NNNNNGAGACC"}});
    const std::string bases = "ATGCATGCATGCATGCATGCACGGTCTCAGCTAGGTACCGAATTCCCGGGCTCCAGATTT";
    PlasmidManager plasmid;
    makePlasmid(plasmid, 60, true, bases);
    addSite(plasmid, "BsaI", 29, 22, 7)->enzymeIndex = 0;
    const auto f = buildDigestFragments(plasmid, &list);
    ASSERT_EQ(f.size(), 2u);
    const DigestEndDrawing before = buildDigestEndDrawing(f[0], bases);
    EXPECT_EQ(digestStrandText(before.top), "5'---...GGTCTCA|GCTA");
    EXPECT_EQ(digestStrandText(before.bottom), "3'---...CCAGAGTCGAT|");
    const DigestEndDrawing after = buildDigestEndDrawing(f[1], bases);
    EXPECT_EQ(digestStrandText(after.top), "GGTCTCA|GCTA...---3'");
    EXPECT_EQ(digestStrandText(after.bottom), "CCAGAGTCGAT|...---5'");
    EXPECT_EQ(after.top[2], (DigestStrandPiece{DigestStrandPiece::Kind::Bases, "GCTA", true}));
}

TEST(SiteCuts, AMarkerWhoseEntryNoLongerFitsFindsItsEnzymeByNameOrIsMirrored) {
    const EnzymeList list = listOf({{"BsaI", "GGTCTCN!"}, {"BsaI", "!NNNNNGAGACC"}});
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100, false);
    MarkerObject* stale = addSite(plasmid, "BsaI", 17, 10, 7);
    stale->enzymeIndex = 1; // the list was reordered since labelling
    EXPECT_EQ(siteCutsOf(*stale, 100, &list), (SiteCuts{17, 21}));
    MarkerObject* unknown = addSite(plasmid, "EcoRI", 11, 10, 6);
    EXPECT_EQ(siteCutsOf(*unknown, 100, &list), (SiteCuts{11, 15}));
    EXPECT_EQ(siteCutsOf(*stale, 100, nullptr), (SiteCuts{17, 10}));
    // A site across the origin keeps its cuts beside it.
    MarkerObject* across = addSite(plasmid, "BsaI", 2, 95, 7);
    EXPECT_EQ(siteCutsOf(*across, 100, &list), (SiteCuts{102, 106}));
}

} // namespace
} // namespace orbicle
