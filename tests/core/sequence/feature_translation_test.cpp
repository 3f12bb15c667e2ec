// The protein a CDS's properties show, and how it compares with the record's /translation.
#include "core/import/genbank_reader.h"
#include "core/model/sequence_data.h"
#include "core/sequence/feature_translation.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// cor6_6.gb's fourth record: csp14, CDS join(<1..48,143..>206) with /codon_start=2.
class FeatureTranslationTest : public ::testing::Test {
  protected:
    // Reads only the fourth GenBank entry and keeps the last coding feature found. The location
    // check pins the CDS whose codon positions the tests below rely on.
    void SetUp() override {
        GenBankReadOptions options;
        options.entry = 4;
        ASSERT_TRUE(
            readGenBankFile(data, ORBICLE_TEST_DATA "/sequences/genbank/cor6_6.gb", options));
        for (const Feature& feature : data.features)
            if (isCodingFeature(feature))
                cds = feature;
        ASSERT_EQ(cds.locationText, "join(<1..48,143..>206)");
    }

    // Sequence read from that entry; one test edits its bases.
    SequenceData data;
    // Coding feature taken from data.features.
    Feature cds;
};

TEST_F(FeatureTranslationTest, AJoinWithCodonStartTwoMatchesItsTranslation) {
    // An empty problem means a protein was built. describe() then gives the residue count, the
    // protein and, after a blank line, the comparison with /translation.
    const FeatureTranslation translation = translateFeature(data, cds, Topology::Linear);
    ASSERT_EQ(translation.problem, "");
    EXPECT_EQ(translation.protein, "DKAKDAAAAAGASAQQAGKNISDAAAGGVNFVKEKTG");
    EXPECT_TRUE(translation.comparison.same);
    EXPECT_EQ(translation.describe(), "Protein, 37 residues:\n"
                                      "DKAKDAAAAAGASAQQAGKNISDAAAGGVNFVKEKTG\n\n"
                                      "This matches /translation.");
}

// Each file's entries are read in turn and the topology is taken from the record. Every coding
// feature that has a recorded /translation must match it. The count check also fails when features
// are skipped, so a match can't pass by translating nothing.
TEST(FeatureTranslation, EveryCdsOfRealRecordsMatchesItsTranslation) {
    // Complement joins, GTG and TTG starts in table 11, a CDS across the origin, partial ends.
    struct Case {
        const char* file;
        int entries;
        int translations;
    };
    // Fields: file name, number of entries to read, number of recorded translations expected.
    const Case cases[] = {{"pUC19.gb", 1, 2},
                          {"pBR322.gb", 1, 3},
                          {"NC_005816.gb", 1, 10},
                          {"addgene-plasmid-39296-sequence-49545.gbk", 1, 2},
                          {"cor6_6.gb", 6, 6}};
    for (const Case& c : cases) {
        int translations = 0;
        for (int entry = 1; entry <= c.entries; ++entry) {
            SequenceData data;
            GenBankReadOptions options;
            options.entry = entry;
            ASSERT_TRUE(readGenBankFile(
                data, std::string(ORBICLE_TEST_DATA "/sequences/genbank/") + c.file, options));
            const Topology topology = data.linear ? Topology::Linear : Topology::Circular;
            for (const Feature& feature : data.features) {
                if (!isCodingFeature(feature))
                    continue;
                const FeatureTranslation translation = translateFeature(data, feature, topology);
                // Features without a /translation have nothing to compare with and are not
                // counted.
                if (!translation.recorded)
                    continue;
                ++translations;
                EXPECT_TRUE(translation.comparison.same)
                    << c.file << " " << feature.locationText << ": " << translation.describe();
            }
        }
        EXPECT_EQ(translations, c.translations) << c.file;
    }
}

TEST_F(FeatureTranslationTest, AMismatchIsShownWithTheRecordsProtein) {
    // The 16th codon is CA|G across the intron (bases 47, 48 and 143): TAG makes it a stop.
    ASSERT_EQ(data.bases.substr(46, 2), "ca");
    // Index 46 is base 47, the C of the CA|G codon.
    data.bases[46] = 't';
    const FeatureTranslation translation = translateFeature(data, cds, Topology::Linear);
    EXPECT_FALSE(translation.comparison.same);
    // The mismatch report names the first differing residue, counted from one, and then prints the
    // record's protein in full.
    EXPECT_EQ(translation.describe(),
              "Protein, 37 residues:\n"
              "DKAKDAAAAAGASAQ*AGKNISDAAAGGVNFVKEKTG\n\n"
              "This differs from /translation at residue 16: * here, Q in the record.\n"
              "The record's /translation, 37 residues:\n"
              "DKAKDAAAAAGASAQQAGKNISDAAAGGVNFVKEKTG");
}

TEST_F(FeatureTranslationTest, ResiduesStandUnderTheMiddleBasesOfTheirCodons) {
    // From base 2 on: codon 1 is 2..4, codon 16 is CA|G across the intron (47, 48, 143),
    // codon 17 is 144..146; the intron has none.
    const std::string residues = residuesUnderCodons(data, Topology::Linear);
    ASSERT_EQ(residues.size(), data.bases.size());
    // Codon 1, bases 2..4, puts D at index 2; codon 2 puts K at index 5.
    EXPECT_EQ(residues.substr(0, 7), "  D  K ");
    // Codon 16's middle base is 48, which is index 47.
    EXPECT_EQ(residues[47], 'Q');
    EXPECT_EQ(residues.substr(48, 94), std::string(94, ' '));
    // Index 142, base 143, is the G that ends codon 16 and stays blank; codon 17 (144..146) puts A
    // at index 144.
    EXPECT_EQ(residues.substr(142, 4), "  A ");

    // The other strand reads from the right: pUC19's lacZ-alpha, complement(146..469), starts
    // with ATG at 467..469 and stops at 146..148.
    SequenceData puc19;
    ASSERT_TRUE(readGenBankFile(puc19, ORBICLE_TEST_DATA "/sequences/genbank/pUC19.gb"));
    const std::string both = residuesUnderCodons(puc19, Topology::Circular);
    // Read from the right, the stop at 146..148 puts '*' at index 146 and the codon 149..151 puts
    // A at index 149.
    EXPECT_EQ(both.substr(145, 6), " *  A ");
    // ATG at 467..469 puts M at index 467, and the codon before it in reading order, 470..472,
    // puts T at index 470.
    EXPECT_EQ(both.substr(463, 7), " T  M  ");
}

TEST_F(FeatureTranslationTest, QualifiersAndLocationsThatGiveNoProtein) {
    // Copies the CDS and overwrites every qualifier with that name. For transl_table it also
    // appends one with the value. It returns the description of the result.
    const auto withQualifier = [this](const char* name, const char* value) {
        Feature changed = cds;
        for (FeatureQualifier& qualifier : changed.qualifiers)
            if (qualifier.name == name)
                qualifier.value = value;
        if (name == std::string("transl_table"))
            changed.qualifiers.push_back({name, value, false});
        return translateFeature(data, changed, Topology::Linear).describe();
    };
    EXPECT_EQ(withQualifier("codon_start", "x"), "No protein: /codon_start=x is no number");
    // A codon_start of 4 and a table number 99 are both refused.
    EXPECT_EQ(withQualifier("codon_start", "4").substr(0, 11), "No protein:");
    EXPECT_EQ(withQualifier("transl_table", "99").substr(0, 11), "No protein:");
    Feature noTranslation = cds;
    // With /translation removed, a protein is still described, followed by a sentence saying the
    // record has none.
    std::erase_if(noTranslation.qualifiers,
                  [](const FeatureQualifier& q) { return q.name == "translation"; });
    EXPECT_TRUE(translateFeature(data, noTranslation, Topology::Linear)
                    .describe()
                    .ends_with("\n\nThe record gives no /translation."));
}

} // namespace
} // namespace orbicle
