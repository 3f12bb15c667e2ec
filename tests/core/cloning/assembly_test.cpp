#include "core/cloning/assembly.h"
#include "core/cloning/dna_strands.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

const std::string kOverlap1 = "GGATCACAGTCTACACTGCT";
const std::string kBody1 = "CACTCCAACCCCGGCCCCTGAGTCCGAGGA";
const std::string kOverlap2 = "GAGGGTGCTTCAGAGTATGT";
const std::string kBody2 = "ATACCACTGGGTAGGATACGGCGGAGGGCA";
const std::string kOverlap3 = "CGTCAATACGGTTCAATGCC";
const std::string kBody3 = "CTACTGCATGCTCTTGTGGTTCATCTGCAT";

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
    std::swap(fragments[1], fragments[2]);
    const AssemblyResult assembly = gibsonAssembly(fragments);
    ASSERT_TRUE(assembly) << assembly.error;
    EXPECT_EQ(assembly.order, (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_TRUE(assembly.product.circular);
    EXPECT_EQ(assembly.product.bases, kOverlap3 + kBody1 + kOverlap1 + kBody2 + kOverlap2 + kBody3);
    ASSERT_EQ(assembly.product.features.size(), 3u);
    EXPECT_EQ(assembly.product.features[1].label, "B body");
    EXPECT_EQ(assembly.product.features[1].positions[0], 50 + 21);
}

TEST(GibsonAssembly, RefusesFragmentsWithoutOverlaps) {
    const AssemblyResult assembly = gibsonAssembly(
        {gibsonFragments()[0], linear("B", kBody2 + kOverlap2), linear("C", kBody3)});
    EXPECT_FALSE(assembly);
    EXPECT_EQ(assembly.error, "A's end overlaps no other fragment's start by 15 bases or more");
    // Fourteen shared bases are too few.
    const AssemblyResult shortOverlap =
        gibsonAssembly({linear("X", kBody1 + kOverlap1.substr(0, 14)),
                        linear("Y", kOverlap1.substr(0, 14) + kBody2)});
    EXPECT_FALSE(shortOverlap);
}

/// A part between BsaI sites facing inwards: GGTCTC N then the left overhang, the body, the
/// right overhang, then N GAGACC.
Molecule part(const std::string& name, const std::string& left, const std::string& body,
              const std::string& right) {
    return {name, "TTGGTCTCA" + left + body + right + "TGAGACCAA", false, {}};
}

TEST(GoldenGateAssembly, ThreePartsJoinByTheirOverhangsTurnedRoundWhereNeeded) {
    const Molecule promoter = part("promoter", "AATG", kBody1, "GCTT");
    const Molecule gene = part("gene", "GCTT", kBody2, "CGCT");
    const Molecule backbone = part("backbone", "CGCT", kBody3, "AATG");
    const Molecule geneTurned{"gene", reverseComplementDna(gene.bases), false, {}};
    const AssemblyResult assembly = goldenGateAssembly({promoter, backbone, geneTurned}, "BsaI");
    ASSERT_TRUE(assembly) << assembly.error;
    EXPECT_EQ(assembly.order, (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(assembly.reversed, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(assembly.product.circular);
    EXPECT_EQ(assembly.product.bases, "AATG" + kBody1 + "GCTT" + kBody2 + "CGCT" + kBody3);
}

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
    EXPECT_EQ(goldenGateAssembly({promoter}, "EcoRI").error,
              "EcoRI is not a Type IIS enzyme this program knows (BsaI, BsmBI, Esp3I, BbsI, "
              "BpiI, SapI)");
}

} // namespace
} // namespace orbicle
