/*
 * Checks SequenceListingLayout, which splits a plasmid's bases into numbered blocks of fifty with
 * a complement strand below. It colours bases by the arcs over them, turns site cuts and markers
 * into marks on either or both strands, stacks crowded names on extra lines and puts residues of
 * coding sequences under their codons. plainText renders the blocks as text. Plasmids come from
 * the text-view fixtures, and every layout here is built with a null second argument.
 */
#include "core/analysis/sequence_listing_layout.h"
#include "core/import/genbank_location.h"
#include "core/model/feature_keys.h"
#include "text_view_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbicle {
namespace {

using namespace textviews;
using Strand = ListingMark::Strand;

TEST(SequenceListing, BlocksOfFiftyNumberedByTheirFirstBaseCountedFromOne) {
    struct Case {
        std::int32_t length;
        std::int32_t blocks;
        std::size_t lastBlockBases;
    };
    // A length that is a multiple of fifty still gets a trailing empty block, so 100 gives blocks
    // at 0, 50 and 100, and an empty sequence gives one empty block; in each case block(blocks -
    // 1) exists.
    for (const Case c : {Case{120, 3, 20}, Case{100, 3, 0}, Case{1, 1, 1}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.length);
        PlasmidManager plasmid;
        makePlasmid(plasmid, c.length, false);
        const SequenceListingLayout listing(plasmid, nullptr);
        ASSERT_EQ(listing.blockCount(), c.blocks);
        const ListingBlock last = listing.block(c.blocks - 1);
        EXPECT_EQ(last.top.size(), c.lastBlockBases);
        EXPECT_EQ(last.start, 50 * (c.blocks - 1));
    }
    PlasmidManager plasmid;
    makePlasmid(plasmid, 120, false);
    const SequenceListingLayout listing(plasmid, nullptr);
    // Numbers count from 1 and are right-aligned in four characters.
    EXPECT_EQ(listing.block(0).number, "   1");
    EXPECT_EQ(listing.block(1).number, "  51");
    EXPECT_EQ(listing.block(2).number, " 101");
}

TEST(SequenceListing, CellsLeaveRoomForTheNumberAndAGapAfterEveryTenBases) {
    // A base's cell is 5, plus its index in the block, plus one for each full ten before it: base
    // 49 gives 5 + 49 + 4 = 58.
    EXPECT_EQ(SequenceListingLayout::cellOfBase(0), 5);
    EXPECT_EQ(SequenceListingLayout::cellOfBase(9), 14);
    EXPECT_EQ(SequenceListingLayout::cellOfBase(10), 16);
    EXPECT_EQ(SequenceListingLayout::cellOfBase(49), 58);
}

TEST(SequenceListing, LowerCaseShowsAnUpperCaseComplementAndOtherLettersADash) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 8, false, "acgtuNXR");
    const ListingBlock block = SequenceListingLayout(plasmid, nullptr).block(0);
    EXPECT_EQ(block.top, "acgtuNXR");
    // u pairs with A as t does, and N, X and R each get a dash, while the top strand keeps the
    // letters' own case.
    EXPECT_EQ(block.bottom, "TGCAA---");
}

TEST(SequenceListing, NoSequenceShowsAnEmptyListing) {
    PlasmidManager plasmid;
    // The plasmid is given a length of 4000 but no bases; the listing follows the bases, so it has
    // one empty block, drops the marker at 10 and prints nothing.
    makePlasmid(plasmid, 4000, false, "");
    addMarker(plasmid, "m", 10);
    const SequenceListingLayout listing(plasmid, nullptr);
    EXPECT_EQ(listing.blockCount(), 1);
    EXPECT_TRUE(listing.block(0).top.empty());
    EXPECT_TRUE(listing.block(0).marks.empty());
    EXPECT_EQ(listing.plainText(), "");
}

// Arcs name their bases counted from 1, as the feature table does: an arc at 2 of length 3
// colours bases 2..4, which are indices 1..3 of the sequence.
TEST(SequenceListing, ArcsColourTheBasesTheyNameWithGrayForWhiteAndBlack) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100, false);
    const ColorRef red = makeColor(255, 0, 0);
    const ColorRef blue = makeColor(0, 0, 255);
    // The arcs are added out of position order, and the white one here and the black ones below
    // are the cases that come out as kGray.
    addArc(plasmid, "late", 60, 5, kWhite);
    addArc(plasmid, "early", 2, 3, red);
    addArc(plasmid, "long", 10, 45, blue); // runs into the second block
    addArc(plasmid, "inside", 12, 2, kBlack);
    addArc(plasmid, "dark", 70, 1, kBlack);
    const SequenceListingLayout listing(plasmid, nullptr);
    const ListingBlock b0 = listing.block(0);
    const ListingBlock b1 = listing.block(1);
    // A base under no arc stays kBlack; "early" covers indices 1..3 and "long" covers 9..53,
    // across the boundary between the blocks.
    EXPECT_EQ(b0.colors[0], kBlack);
    EXPECT_EQ(b0.colors[1], red);
    EXPECT_EQ(b0.colors[3], red);
    EXPECT_EQ(b0.colors[4], kBlack);
    EXPECT_EQ(b0.colors[8], kBlack);
    EXPECT_EQ(b0.colors[9], blue);  // base 10
    EXPECT_EQ(b0.colors[12], blue); // the walk keeps the covering arc
    EXPECT_EQ(b0.colors[49], blue);
    EXPECT_EQ(b1.colors[3], blue); // base 54
    EXPECT_EQ(b1.colors[4], kBlack);
    EXPECT_EQ(b1.colors[8], kBlack);
    // Index 59 is the white arc's first base and index 69 the black arc's only base, and both show
    // as kGray.
    EXPECT_EQ(b1.colors[9], SequenceListingLayout::kGray); // base 60
    EXPECT_EQ(b1.colors[19], SequenceListingLayout::kGray);
    EXPECT_EQ(b1.colors[20], kBlack);
}

TEST(SequenceListing, SiteMarksOnBothStrandsAndOrdinaryMarkersThroughBoth) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 200, false);
    addSite(plasmid, "EcoRI", 11, 10, 6);   // GAATTC cut after G
    addMarker(plasmid, "end", 49);          // the block's last base
    addSite(plasmid, "Across", 98, 96, 6);  // bottom cut at 100, in the next block
    addSite(plasmid, "Later", 160, 158, 4); // beyond the first blocks
    // Each bottom mark mirrors the top cut within the site, at site start plus site end minus top
    // cut: EcoRI gives 10 + 16 - 11 = 15, Across gives 96 + 102 - 98 = 100 and Later gives 158 +
    // 162 - 160 = 160.
    const SequenceListingLayout listing(plasmid, nullptr);
    const ListingBlock b0 = listing.block(0);
    // Marks hold positions within their own block and are sorted by position, and a plain marker
    // becomes a single mark on both strands.
    EXPECT_EQ(b0.marks, (std::vector<ListingMark>{{11, Strand::Top, "EcoRI"},
                                                  {15, Strand::Bottom, "EcoRI"},
                                                  {49, Strand::Both, "end"}}));
    const ListingBlock b1 = listing.block(1);
    EXPECT_EQ(b1.marks, (std::vector<ListingMark>{{48, Strand::Top, "Across"}}));
    const ListingBlock b2 = listing.block(2);
    EXPECT_EQ(b2.marks, (std::vector<ListingMark>{{0, Strand::Bottom, "Across"}}));
    const ListingBlock b3 = listing.block(3);
    // Both of Later's cuts fall at 160, yet they stay two marks, top first, rather than one Both
    // mark.
    EXPECT_EQ(b3.marks, (std::vector<ListingMark>{{10, Strand::Top, "Later"},
                                                  {10, Strand::Bottom, "Later"}}));
}

TEST(SequenceListing, CutsAcrossTheOriginAreDrawnInsideTheSequence) {
    PlasmidManager circle;
    makePlasmid(circle, 100, false);
    addSite(circle, "Wrap", 1, 97, 6);  // site 97..99, 0..2: cuts after base 0 and base 98
    addSite(circle, "Old", 102, 98, 6); // a cut stored past the end by an older version
    const SequenceListingLayout listing(circle, nullptr);
    // Cuts are taken modulo 100: Wrap's bottom cut 97 + 103 - 1 = 199 lands at 99, which is index
    // 49 of block 1, while Old's top cut 102 lands at 2 and its bottom cut 98 + 104 - 102 = 100
    // lands at 0.
    EXPECT_EQ(listing.block(0).marks,
              (std::vector<ListingMark>{
                  {0, Strand::Bottom, "Old"}, {1, Strand::Top, "Wrap"}, {2, Strand::Top, "Old"}}));
    EXPECT_EQ(listing.block(1).marks, (std::vector<ListingMark>{{49, Strand::Bottom, "Wrap"}}));

    // On a line a cut at an end is no cut between two bases.
    PlasmidManager line;
    makePlasmid(line, 100, true);
    addSite(line, "End", 100, 96, 4);
    addMarker(line, "mine", 99);
    // End's top cut at 100 gets no mark, its bottom cut 96 + 100 - 100 = 96 is kept, and so is the
    // marker on the last base.
    EXPECT_EQ(SequenceListingLayout(line, nullptr).block(1).marks,
              (std::vector<ListingMark>{{46, Strand::Bottom, "End"}, {49, Strand::Both, "mine"}}));
}

TEST(SequenceListing, PlainTextPutsLabelsAboveAndBelowTheStrands) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 60, false, "ACGT");
    addSite(plasmid, "Eco", 11, 10, 6);
    const std::string text = SequenceListingLayout(plasmid, nullptr).plainText();
    // A label is centred on the cell of the base after its cut: cellOfBase(11) = 17, less half of
    // three letters (1), puts Eco at column 16 above the strands, and the bottom cut at 15 gives
    // column 20 below them. A block with no labels gets no label lines.
    const std::string expected = "                Eco\n"
                                 "   1 ACGTACGTAC GTACGTACGT ACGTACGTAC GTACGTACGT ACGTACGTAC\n"
                                 "     TGCATGCATG CATGCATGCA TGCATGCATG CATGCATGCA TGCATGCATG\n"
                                 "                    Eco\n"
                                 "\n"
                                 "  51 GTACGTACGT\n"
                                 "     CATGCATGCA\n"
                                 "\n";
    EXPECT_EQ(text, expected);
}

// At a crowded cloning site the names would run into each other on one line; each goes to the
// first line outwards from the strands where a blank separates it from every other name.
TEST(SequenceListing, CrowdedNamesTakeFurtherLinesEachWholeAtItsCut) {
    struct Name {
        std::string label;
        std::int32_t base; // the gap before this base
        bool below;
    };
    PlasmidManager plasmid;
    makePlasmid(plasmid, 50, false);
    addSite(plasmid, "Eco", 0, 0, 4);     // top 0, bottom 4
    addSite(plasmid, "BsmBI", 20, 18, 6); // top 20, bottom 22
    addSite(plasmid, "PfoI", 21, 20, 7);  // top 21, bottom 26
    addSite(plasmid, "AatII", 23, 18, 6); // top 23, bottom 19
    addSite(plasmid, "SmaI", 24, 21, 6);  // top and bottom 24
    addSite(plasmid, "NotI", 45, 43, 8);  // top 45, bottom 49
    const std::vector<Name> names = {
        {"Eco", 0, false},   {"BsmBI", 20, false}, {"PfoI", 21, false}, {"AatII", 23, false},
        {"SmaI", 24, false}, {"NotI", 45, false},  {"Eco", 4, true},    {"AatII", 19, true},
        {"BsmBI", 22, true}, {"SmaI", 24, true},   {"PfoI", 26, true},  {"NotI", 49, true}};
    const SequenceListingLayout listing(plasmid, nullptr);
    EXPECT_EQ(listing.labelLinesAbove(), 4);
    EXPECT_EQ(listing.labelLinesBelow(), 3);

    std::vector<std::string> lines;
    const std::string text = listing.plainText();
    // Splits the text at each newline, so a final piece without a newline is not kept.
    for (std::size_t from = 0, to; (to = text.find('\n', from)) != std::string::npos; from = to + 1)
        lines.push_back(text.substr(from, to - from));
    const auto strand = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.starts_with("   1 "); });
    // The top strand line, found by its block number, must follow exactly the four label lines
    // above it.
    ASSERT_EQ(strand - lines.begin(), 4);
    ASSERT_EQ(lines.size(), 4u + 2u + 3u);
    for (const Name& name : names) {
        SCOPED_TRACE(name.label + (name.below ? " below" : " above"));
        const auto size = static_cast<std::int32_t>(name.label.size());
        // The expected start column follows the centring rule, the cut's cell less half the
        // label's length rounded down: BsmBI at 20 gives 27 - 2 = 25.
        const std::size_t cell = SequenceListingLayout::cellOfBase(name.base) - size / 2;
        // Names above the strands are searched from the first line up to the strand line, and
        // names below from the line after the bottom strand to the end.
        const auto first = name.below ? strand + 2 : lines.begin();
        const auto last = name.below ? lines.end() : strand;
        const auto shows = [&](const std::string& l) {
            // A line counts only if the whole name is at its column with a blank before it and a
            // blank or the line's end after it, and exactly one line in the range must show it, so
            // no name is cut off, overlapped or drawn twice.
            return l.size() >= cell + name.label.size() &&
                   l.compare(cell, name.label.size(), name.label) == 0 && l[cell - 1] == ' ' &&
                   (l.size() == cell + name.label.size() || l[cell + name.label.size()] == ' ');
        };
        EXPECT_EQ(std::count_if(first, last, shows), 1);
    }
}

TEST(SequenceListing, ACodingSequenceShowsItsResiduesUnderItsCodons) {
    // 48..56 reads TAC GTA CGT, across the end of the first block: Y under base 49, V and R
    // under 52 and 55. Blocks without a codon's middle have no residue line.
    PlasmidManager plasmid;
    makePlasmid(plasmid, 110, false, "ACGT");
    Feature cds;
    cds.key = findFeatureKey("CDS");
    // The location text is read against a 110-base sequence, and an empty string returned means no
    // error.
    ASSERT_EQ(applyFeatureLocation(cds, "48..56", {110, true}), "");
    plasmid.sequence->features.push_back(cds);
    const SequenceListingLayout listing(plasmid, nullptr);
    // residues has one character per base of the block and is blank where no codon's middle falls:
    // the codon at 50..52 puts V at index 1 and the codon at 53..55 puts R at index 4.
    EXPECT_EQ(listing.block(1).residues, " V  R" + std::string(45, ' '));
    EXPECT_EQ(listing.block(2).residues, "");
    // In the text each residue letter sits at the cell of its base: cellOfBase(48) = 5 + 48 + 4 =
    // 57 puts Y after 57 spaces, and indices 1 and 4 of the second block give columns 6 and 9.
    const std::string expected = "\n"
                                 "   1 ACGTACGTAC GTACGTACGT ACGTACGTAC GTACGTACGT ACGTACGTAC\n"
                                 "     TGCATGCATG CATGCATGCA TGCATGCATG CATGCATGCA TGCATGCATG\n" +
                                 std::string(57, ' ') +
                                 "Y\n"
                                 "\n"
                                 "\n"
                                 "  51 GTACGTACGT ACGTACGTAC GTACGTACGT ACGTACGTAC GTACGTACGT\n"
                                 "     CATGCATGCA TGCATGCATG CATGCATGCA TGCATGCATG CATGCATGCA\n"
                                 "      V  R\n"
                                 "\n"
                                 "\n"
                                 " 101 ACGTACGTAC\n"
                                 "     TGCATGCATG\n"
                                 "\n";
    EXPECT_EQ(listing.plainText(), expected);
}

} // namespace
} // namespace orbicle
