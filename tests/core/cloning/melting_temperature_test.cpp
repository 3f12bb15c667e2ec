#include "core/cloning/melting_temperature.h"
#include "core/cloning/primer_structure.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

struct TmCase {
    const char* primer;
    MeltingConditions conditions;
    double celsius;
};

// Expected values computed by hand from the unified nearest-neighbour table and the Owczarzy
// 2008 correction, and checked against Biopython's MeltingTemp.Tm_NN(nn_table=DNA_NN3,
// dnac2=0, saltcorr=7) under the same conditions.
TEST(MeltingTemperature, AgreesWithComputedValuesUnderEachCondition) {
    const MeltingConditions pcr{50, 1.5, 0.6, 250};
    const TmCase cases[] = {
        {"AGCGGATAACAATTTCACACAGGA", pcr, 63.6476},
        {"GTAAAACGACGGCCAGT", pcr, 58.7364},
        {"tgtaaaacgacggccagt", pcr, 60.7106},
        {"TAATACGACTCACTATAGGG", pcr, 53.7303},
        {"GGGGCCCCGGGGCCCCGGGG", pcr, 86.3109},
        {"ATATATATATATATATAT", pcr, 29.0339},
        // No Mg2+: the monovalent correction alone.
        {"AGCGGATAACAATTTCACACAGGA", {50, 0, 0, 250}, 57.0746},
        // Mg2+ only, partly bound by dNTPs.
        {"AGCGGATAACAATTTCACACAGGA", {0, 3, 0.8, 200}, 65.4219},
        // Mg2+ and Na+ competing (the adjusted coefficients).
        {"AGCGGATAACAATTTCACACAGGA", {20, 10, 1, 50}, 65.0817},
    };
    for (const TmCase& c : cases) {
        const MeltingResult tm = meltingTemperature(c.primer, c.conditions);
        ASSERT_TRUE(tm) << c.primer << ": " << tm.error;
        EXPECT_NEAR(*tm.celsius, c.celsius, 0.001) << c.primer;
    }
}

TEST(MeltingTemperature, RefusesWhatHasNoMeltingPoint) {
    const struct {
        const char* primer;
        MeltingConditions conditions;
        const char* error;
    } cases[] = {
        {"A", {}, "a primer needs at least two bases"},
        {"ACGTNACGT", {}, "'N' at base 5 is not A, C, G or T"},
        {"ACGTACGT", {0, 0, 0, 250}, "the solution needs Na+ or Mg2+"},
        {"ACGTACGT", {50, 1.5, 0.6, 0}, "the primer concentration must be above zero"},
        {"ACGTACGT", {-1, 1.5, 0.6, 250}, "a concentration is below zero or not a number"},
    };
    for (const auto& c : cases) {
        const MeltingResult tm = meltingTemperature(c.primer, c.conditions);
        EXPECT_FALSE(tm) << c.primer;
        EXPECT_EQ(tm.error, c.error) << c.primer;
    }
}

TEST(PrimerStructure, WarnsOfHairpinsAndSelfDimersOnly) {
    EXPECT_TRUE(primerWarnings("AGCGGATAACAATTTCACACAGGA").empty());
    const std::vector<std::string> hairpin = primerWarnings("GGATCCTTTTGGATCC");
    ASSERT_FALSE(hairpin.empty());
    EXPECT_EQ(hairpin[0], "hairpin: bases 1-4 pair with bases 13-16");
    // CCCG at the 3' end pairs with CGGG at the 5' end of a second copy.
    const std::vector<std::string> dimer = primerWarnings("CGGGAAAAAAAACCCG");
    ASSERT_EQ(dimer.size(), 2u);
    EXPECT_EQ(dimer[1], "self-dimer: bases 13-16 pair with bases 1-4 of another copy");
}

} // namespace
} // namespace orbicle
