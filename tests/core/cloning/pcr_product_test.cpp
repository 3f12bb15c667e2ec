#include "core/cloning/feature_transfer.h"
#include "core/cloning/pcr_product.h"
#include "core/sequence/nucleotide_codes.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

const std::string kTemplate =
    "GCTAAAGACAATTACATAACATACACGTCAGCACGAAACTTGTTGGCCCAGTGTGAATCGCTTAAGGGTTAAGTAAGTGT";

Feature range(const std::string& label, std::int32_t first, std::int32_t last) {
    Feature feature;
    feature.label = label;
    feature.positions[0] = first;
    feature.positions[1] = last;
    feature.count = 2;
    return feature;
}

Molecule circularTemplate() {
    Feature cut = range("cut", 40, 52);
    cut.qualifiers = {{"label", "cut", false}, {"translation", "MRL", true}};
    return {"pT", kTemplate, true, {range("inside", 55, 60), cut}};
}

TEST(Pcr, ProductRunsAcrossTheOriginWithBothTailsAndTheFeaturesInside) {
    const Primer forward{"F", "GGATCC" + kTemplate.substr(50, 18)};
    const Primer reverse{"R", "AAGCTT" + reverseComplement(kTemplate.substr(2, 18))};
    const PcrResult pcr = runPcr(circularTemplate(), {forward, reverse}, {});
    ASSERT_EQ(pcr.products.size(), 1u) << pcr.error;
    const PcrProduct& product = pcr.products[0];
    EXPECT_EQ(product.molecule.bases,
              "GGATCC" + kTemplate.substr(50) + kTemplate.substr(0, 20) + "AAGCTT");
    EXPECT_FALSE(product.molecule.circular);
    EXPECT_EQ(product.templateStart, 50);
    // The tail's first base happens to pair with the template beside the reverse site.
    EXPECT_EQ(product.templateLength, 51);

    const std::vector<Feature>& features = product.molecule.features;
    ASSERT_EQ(features.size(), 4u);
    EXPECT_EQ(features[0].label, "inside");
    EXPECT_EQ(features[0].positions[0], 11);
    EXPECT_EQ(features[0].positions[1], 16);
    EXPECT_EQ(features[1].label, std::string("cut") + kPartialMark);
    EXPECT_EQ(features[1].positions[0], 7);
    EXPECT_EQ(features[1].positions[1], 8);
    EXPECT_EQ(features[1].locationText, "<7..8");
    // A record written from the product names the piece partial and no longer claims the
    // whole protein.
    const std::vector<FeatureQualifier> qualifiers = {{"label", "cut (partial)", false}};
    EXPECT_EQ(features[1].qualifiers, qualifiers);
    EXPECT_EQ(features[2].label, "F");
    EXPECT_EQ(features[3].label, "R");
    EXPECT_EQ(features[3].complement, 1);
    EXPECT_EQ(features[3].positions[1], 62);
}

TEST(Pcr, MismatchesAwayFromTheThreePrimeEndUpToTheLimit) {
    std::string annealed = kTemplate.substr(20, 20);
    annealed[2] = annealed[2] == 'A' ? 'C' : 'A';
    const Primer forward{"F", annealed};
    const Primer reverse{"R", reverseComplement(kTemplate.substr(60, 20))};
    const Molecule linear{"lin", kTemplate, false, {}};
    const PcrResult exact = runPcr(linear, {forward, reverse}, {});
    ASSERT_EQ(exact.products.size(), 1u);
    // Without mismatches the base and those before it become a tail; the primer still
    // replaces them in the product.
    EXPECT_EQ(exact.products[0].forward.annealed, 17);
    PrimerBindingRules oneMismatch;
    oneMismatch.maxMismatches = 1;
    const PcrResult loose = runPcr(linear, {forward, reverse}, oneMismatch);
    ASSERT_EQ(loose.products.size(), 1u);
    EXPECT_EQ(loose.products[0].forward.annealed, 20);
    EXPECT_EQ(loose.products[0].forward.mismatches, 1);
    EXPECT_EQ(loose.products[0].molecule.bases, annealed + kTemplate.substr(40));
}

TEST(Pcr, ListsEveryProductOfRepeatedSitesAndRefusesPrimersThatBindNowhere) {
    const std::string site = kTemplate.substr(0, 20);
    const Molecule repeated{"rep", site + kTemplate.substr(20) + site + "ACGTTGCA", false, {}};
    const Primer forward{"F", site};
    const Primer reverse{"R", "TGCAACGT"};
    PrimerBindingRules shortPrimers;
    shortPrimers.minAnnealed = 8;
    shortPrimers.exactThreePrime = 8;
    EXPECT_EQ(runPcr(repeated, {forward, reverse}, shortPrimers).products.size(), 2u);

    const PcrResult none = runPcr(circularTemplate(), {forward, {"X", "CCCCCCCCCCCCCCCCCCCC"}}, {});
    EXPECT_TRUE(none.products.empty());
    EXPECT_EQ(none.error, "primer X (CCCCCCCCCCCCCCCCCCCC) binds nowhere on pT");
    const PcrResult sameStrand = runPcr(circularTemplate(), {forward, forward}, {});
    EXPECT_TRUE(sameStrand.products.empty());
    EXPECT_EQ(sameStrand.error,
              "the primers bind pT but no two of them face each other on opposite strands");
}

} // namespace
} // namespace orbicle
