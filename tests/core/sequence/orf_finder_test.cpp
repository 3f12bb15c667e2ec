/*
 * Tests the open reading frame search on both strands and across the origin of a circle, with
 * options for minimum length, genetic code, start codons and nested starts, and then on pUC19 read
 * from a GenBank file. An OpenReadingFrame holds first and last base (0-based), strand, length in
 * bases including the stop codon, and the protein without it.
 */
#include "core/import/genbank_reader.h"
#include "core/sequence/orf_finder.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// A circle of 43 bases with ATG AAA CCC | GGG TAA running across the origin (35..6, counted
/// from 1) and ATG TTT GGG CCC TGA on the other strand (complement(9..23)).
const std::string kTwoFrames = "GGGTAACCTCAGGGCCCAAACATCCAGTCCAGCTATGAAACCC";

// Bundles the options; by default ATG starts only, table 1 and no nested frames.
OrfOptions shortest(std::int32_t minCodons, int table = 1,
                    StartCodons starts = StartCodons::AtgOnly, bool nested = false) {
    return {minCodons, table, starts, nested};
}

TEST(OrfFinder, FindsFramesOfBothStrandsAndAcrossTheOrigin) {
    using F = OpenReadingFrame;
    // 8..22 is complement(9..23); 34..5 runs 9 bases to the end of the 43 and 6 from the start, 15
    // in all.
    const F minus{8, 22, Strand::Reverse, 15, "MFGP"};
    const F acrossOrigin{34, 5, Strand::Forward, 15, "MKPG"};
    struct Case {
        const char* what;
        std::string bases;
        Topology topology;
        OrfOptions options;
        std::vector<F> frames;
    };
    // minCodons is compared with the residue count: 4 keeps the two 4-residue frames and 5 drops
    // them. Without nested starts a frame opens at its first ATG only, and a start after a stop
    // opens a new frame. A frame needs a stop, even on a circle, and an unknown table gives none.
    const Case cases[] = {
        {"circle", kTwoFrames, Topology::Circular, shortest(4), {minus, acrossOrigin}},
        {"no origin on a line", kTwoFrames, Topology::Linear, shortest(1), {minus}},
        {"too short", kTwoFrames, Topology::Circular, shortest(5), {}},
        {"first start only",
         "ATGATGAAATAA",
         Topology::Linear,
         shortest(1),
         {{0, 11, Strand::Forward, 12, "MMK"}}},
        {"nested starts",
         "ATGATGAAATAA",
         Topology::Linear,
         shortest(1, 1, StartCodons::AtgOnly, true),
         {{0, 11, Strand::Forward, 12, "MMK"}, {3, 11, Strand::Forward, 9, "MK"}}},
        {"start after a stop",
         "ATGTAAATGAAATAA",
         Topology::Linear,
         shortest(1),
         {{0, 5, Strand::Forward, 6, "M"}, {6, 14, Strand::Forward, 9, "MK"}}},
        {"GTG in table 11",
         "GTGAAATAA",
         Topology::Linear,
         shortest(1, 11, StartCodons::Alternative),
         {{0, 8, Strand::Forward, 9, "MK"}}},
        {"GTG only as alternative", "GTGAAATAA", Topology::Linear, shortest(1, 11), {}},
        {"GTG no start in table 1",
         "GTGAAATAA",
         Topology::Linear,
         shortest(1, 1, StartCodons::Alternative),
         {}},
        {"a frame as long as the circle",
         "ATGAAATAA",
         Topology::Circular,
         shortest(2),
         {{0, 8, Strand::Forward, 9, "MK"}}},
        {"no stop on the circle", "ATGAAAAAA", Topology::Circular, shortest(1), {}},
        {"no stop on the line", "ATGAAAAAA", Topology::Linear, shortest(1), {}},
        {"unknown table", kTwoFrames, Topology::Circular, shortest(1, 2), {}},
        {"empty", "", Topology::Circular, shortest(1), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findOpenReadingFrames(c.bases, c.topology, c.options), c.frames) << c.what;
}

TEST(OrfFinder, FindsBlaAndLacZAlphaInPuc19) {
    SequenceData puc19;
    ASSERT_TRUE(readGenBank(puc19, std::string(ORBICLE_TEST_DATA) + "/sequences/genbank/pUC19.gb"));
    const std::vector<OpenReadingFrame> frames =
        findOpenReadingFrames(puc19.bases, Topology::Circular);
    ASSERT_EQ(frames.size(), 3u);
    // lacZ-alpha, complement(146..469), and bla, complement(1626..2486), as the record has them
    EXPECT_EQ(frames[0].first, 145);
    EXPECT_EQ(frames[0].last, 468);
    EXPECT_EQ(frames[0].strand, Strand::Reverse);
    EXPECT_EQ(frames[0].protein, "MTMITPSLHACRSTLEDPRVPSSNSLAVVLQRRDWENPGVTQLNRLAAHPPFASWRNSEEARTD"
                                 "RPSQQLRSLNGEWRLMRYFLLTHLCGISHRIWCTLSTICSDAA");
    EXPECT_EQ(frames[1].first, 185);
    EXPECT_EQ(frames[1].last, 541);
    EXPECT_EQ(frames[1].strand, Strand::Forward);
    EXPECT_EQ(frames[2].first, 1625);
    EXPECT_EQ(frames[2].last, 2485);
    EXPECT_EQ(frames[2].strand, Strand::Reverse);
    // 861 bases are 287 codons, the last a stop, so the protein has 286 residues.
    EXPECT_EQ(frames[2].length, 861);
    EXPECT_EQ(frames[2].protein.substr(0, 23), "MSIQHFRVALIPFFAAFCLPVFA");
    EXPECT_EQ(frames[2].protein.size(), 286u);
}

} // namespace
} // namespace orbicle
