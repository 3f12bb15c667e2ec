/*
 * Tests gibsonAssembly, which joins linear fragments by shared end overlaps into a circle, and
 * goldenGateAssembly, which joins parts by the overhangs a named Type IIS enzyme leaves. Each
 * returns an AssemblyResult that is false with a readable error when assembly fails. Otherwise it
 * gives the input order used, which pieces were turned round, and the product Molecule with
 * features moved to their new positions.
 */
#include "core/cloning/assembly.h"
#include "core/sequence/nucleotide_codes.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

const std::string kOverlap1 = "GGATCACAGTCTACACTGCT";
const std::string kBody1 = "CACTCCAACCCCGGCCCCTGAGTCCGAGGA";
const std::string kOverlap2 = "GAGGGTGCTTCAGAGTATGT";
const std::string kBody2 = "ATACCACTGGGTAGGATACGGCGGAGGGCA";
const std::string kOverlap3 = "CGTCAATACGGTTCAATGCC";
const std::string kBody3 = "CTACTGCATGCTCTTGTGGTTCATCTGCAT";

// The feature's two positions cover bases 21 to 50, the 30-base body after a 20-base overlap.
Molecule linear(const std::string& name, const std::string& bases) {
    Feature body;
    body.label = name + " body";
    body.positions[0] = 21;
    body.positions[1] = 50;
    body.count = 2;
    return {name, bases, false, {body}};
}

// A ends with the overlap B starts with, B with C's, and C with A's: a circle.
std::vector<Molecule> gibsonFragments() {
    return {linear("A", kOverlap3 + kBody1 + kOverlap1),
            linear("B", kOverlap1 + kBody2 + kOverlap2),
            linear("C", kOverlap2 + kBody3 + kOverlap3)};
}

TEST(GibsonAssembly, ThreeFragmentsCloseACircleInTheOrderTheOverlapsGive) {
    std::vector<Molecule> fragments = gibsonFragments();
    // With C moved to index 1, order {0, 2, 1} means A, then B from index 2, then C.
    std::swap(fragments[1], fragments[2]);
    const AssemblyResult assembly = gibsonAssembly(fragments);
    ASSERT_TRUE(assembly) << assembly.error;
    EXPECT_EQ(assembly.order, (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_TRUE(assembly.product.circular);
    // Each overlap appears once: C's trailing kOverlap3 is the one A starts with, so the 150-base
    // circle ends at kBody3. B begins 50 bases in, after kOverlap3 and kBody1, so its body moves
    // from 21 to 71.
    EXPECT_EQ(assembly.product.bases, kOverlap3 + kBody1 + kOverlap1 + kBody2 + kOverlap2 + kBody3);
    ASSERT_EQ(assembly.product.features.size(), 3u);
    EXPECT_EQ(assembly.product.features[1].label, "B body");
    EXPECT_EQ(assembly.product.features[1].positions[0], 50 + 21);
}

TEST(GibsonAssembly, RefusesFragmentsWithoutOverlaps) {
    const AssemblyResult assembly = gibsonAssembly(
        {gibsonFragments()[0], linear("B", kBody2 + kOverlap2), linear("C", kBody3)});
    EXPECT_FALSE(assembly);
    EXPECT_EQ(assembly.error,
              "A shares no end with another fragment by 15 bases or more, either way round");
    // Fourteen shared bases are too few.
    const AssemblyResult shortOverlap =
        gibsonAssembly({linear("X", kBody1 + kOverlap1.substr(0, 14)),
                        linear("Y", kOverlap1.substr(0, 14) + kBody2)});
    EXPECT_FALSE(shortOverlap);
}

TEST(GibsonAssembly, AFragmentGivenAsItsOtherStrandJoinsTurnedRound) {
    const std::vector<Molecule> plain = gibsonFragments();
    auto turned = [&](std::size_t i) {
        Molecule fragment = plain[i];
        fragment.bases = reverseComplement(fragment.bases);
        return fragment;
    };
    // reversed is indexed by position in order, not by input index: in the second case the turned
    // C is input 1 but comes third, so reversed[2] is true.
    const struct {
        std::vector<Molecule> fragments;
        std::vector<std::size_t> order;
        std::vector<bool> reversed;
    } cases[] = {
        {{plain[0], turned(1), plain[2]}, {0, 1, 2}, {false, true, false}},
        {{plain[0], turned(2), plain[1]}, {0, 2, 1}, {false, false, true}},
    };
    for (const auto& c : cases) {
        const AssemblyResult assembly = gibsonAssembly(c.fragments);
        ASSERT_TRUE(assembly) << assembly.error;
        EXPECT_EQ(assembly.order, c.order);
        EXPECT_EQ(assembly.reversed, c.reversed);
        EXPECT_TRUE(assembly.product.circular);
        EXPECT_EQ(assembly.product.bases,
                  kOverlap3 + kBody1 + kOverlap1 + kBody2 + kOverlap2 + kBody3);
    }
    // The turned fragment's feature lands where its bases do, on the other strand.
    const AssemblyResult assembly = gibsonAssembly(cases[0].fragments);
    EXPECT_EQ(assembly.product.features[1].positions[0], 50 + 21);
    EXPECT_EQ(assembly.product.features[1].complement, 1);

    // B and D both begin and end with A's end: either may follow A.
    const AssemblyResult ambiguous =
        gibsonAssembly({linear("B", kOverlap1 + kBody2 + kOverlap1), plain[0],
                        linear("D", kOverlap1 + kBody3 + kOverlap1)});
    // Both readings are named in the error rather than one being picked.
    EXPECT_EQ(ambiguous.error, "the overlaps allow more than one order: A, B, D; A, D, B");
}

/// A part between BsaI sites facing inwards: GGTCTC N then the left overhang, the body, the
/// right overhang, then N GAGACC.
Molecule part(const std::string& name, const std::string& left, const std::string& body,
              const std::string& right) {
    // Nine fixed bases flank each side: TT, the site and one N on the left; one N, the reverse
    // site and AA on the right.
    return {name, "TTGGTCTCA" + left + body + right + "TGAGACCAA", false, {}};
}

// The turned gene is input 2 and comes second in order, so reversed[1] is true. The product starts
// at the promoter's AATG overhang, and the backbone's trailing AATG is not repeated.
TEST(GoldenGateAssembly, ThreePartsJoinByTheirOverhangsTurnedRoundWhereNeeded) {
    const Molecule promoter = part("promoter", "AATG", kBody1, "GCTT");
    const Molecule gene = part("gene", "GCTT", kBody2, "CGCT");
    const Molecule backbone = part("backbone", "CGCT", kBody3, "AATG");
    const Molecule geneTurned{"gene", reverseComplement(gene.bases), false, {}};
    const AssemblyResult assembly = goldenGateAssembly({promoter, backbone, geneTurned}, "BsaI");
    ASSERT_TRUE(assembly) << assembly.error;
    EXPECT_EQ(assembly.order, (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(assembly.reversed, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(assembly.product.circular);
    EXPECT_EQ(assembly.product.bases, "AATG" + kBody1 + "GCTT" + kBody2 + "CGCT" + kBody3);
}

// The site positions in the first message count from 1: TTGGTCTCA puts GGTCTC at 3, the body's
// copy sits at 16 after 13 bases, and GAGACC near the end is at 29.
TEST(GoldenGateAssembly, RefusesInternalSitesAndOverhangsThatDoNotMatch) {
    const Molecule promoter = part("promoter", "AATG", kBody1, "GCTT");
    const Molecule gene = part("gene", "GCTT", kBody2, "CGCT");
    const Molecule backbone = part("backbone", "CGCT", kBody3, "AATG");
    const struct {
        std::vector<Molecule> parts;
        const char* error;
    } cases[] = {
        {{promoter, part("gene", "GCTT", "AAGGTCTCAA", "CGCT"), backbone},
         "gene has 3 BsaI sites (at 3, 16, 29): a part has two, one at each end; the others are "
         "internal"},
        {{promoter, part("gene", "GCTA", kBody2, "CGCT"), backbone},
         "promoter's end BsaI 5' GCTT matches no other part's overhang"},
        {{promoter, gene, part("backbone", "CGCT", kBody3, "AACC")},
         "the overhangs do not close a circle: backbone ends with BsaI 5' AACC, promoter starts "
         "with BsaI 5' AATG"},
        {{promoter, {"plain", kBody2, false, {}}, backbone}, "plain has no BsaI site"},
    };
    for (const auto& c : cases) {
        const AssemblyResult assembly = goldenGateAssembly(c.parts, "BsaI");
        EXPECT_FALSE(assembly);
        EXPECT_EQ(assembly.error, c.error);
    }
    // An enzyme outside the listed Type IIS set is refused, with that list in the message.
    EXPECT_EQ(goldenGateAssembly({promoter}, "EcoRI").error,
              "EcoRI is not a Type IIS enzyme this program knows (BsaI, BsmBI, Esp3I, BbsI, "
              "BpiI, SapI)");
}

} // namespace
} // namespace orbicle
