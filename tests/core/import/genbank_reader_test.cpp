// The GenBank reader: header fields, the feature table, locations, qualifiers and bases.
#include "core/import/genbank_location.h"
#include "core/import/genbank_reader.h"
#include "core/import/genbank_tables.h"
#include "core/import/sequence_loader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orbicle {
namespace {

SequenceData ReadText(const std::string& text) {
    SequenceData data;
    std::istringstream in(text);
    EXPECT_TRUE(ReadGenBank(data, in, "mem.gb"));
    return data;
}

std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

struct LocationCase {
    const char* text;
    std::uint32_t count;
    std::int32_t first;
    std::int32_t second;
    std::int32_t complement;
};

TEST(GenBankLocation, BecomesASpanFromFirstToLargestNumber) {
    const LocationCase cases[] = {
        {"complement(100..200)", 2, 100, 200, 1},
        {"200..100", 2, 100, 200, 1},
        {"join(10..20,30..40)", 2, 10, 40, 0},
        {"<1..>50", 2, 1, 50, 0},
        {"57", 1, 57, 0, 0},
        {"join(1..10, 20..30)", 2, 1, 30, 0},
        {"3922..2", 2, 2, 3922, 1},
        {"order(5..9,1..3)", 2, 5, 9, 0},
        {"x", 0, 0, 0, 0},
        {"99999999999..3", 2, 3, 2147483647, 1},
    };
    for (const LocationCase& c : cases) {
        Feature feature;
        ApplyFeatureLocation(feature, c.text);
        EXPECT_EQ(feature.locationText, c.text);
        EXPECT_EQ(feature.count, c.count) << c.text;
        EXPECT_EQ(feature.positions[0], c.first) << c.text;
        EXPECT_EQ(feature.positions[1], c.second) << c.text;
        EXPECT_EQ(feature.complement, c.complement) << c.text;
    }
}

TEST(GenBankLocation, QualifierValuesAreCleaned) {
    EXPECT_EQ(CleanQualifierValue("=\"&quot;lacZ&quot; alpha\""), "\"lacZ\" alpha");
    EXPECT_EQ(CleanQualifierValue("= \"a\"  "), "a");
    EXPECT_EQ(CleanQualifierValue(""), "");
}

TEST(GenBankTables, FeatureKeyTableOrderAndRepeatedKeys) {
    ASSERT_EQ(kFeatureKeys.size(), 77u);
    EXPECT_EQ(FeatureKeyText(0), "misc_RNA");
    EXPECT_EQ(FeatureKeyText(9), "CDS");
    EXPECT_EQ(FeatureKeyText(31), "source");
    EXPECT_EQ(FeatureKeyText(63), "misc_feature");
    EXPECT_EQ(FeatureKeyText(75), "Peptide Protein");
    EXPECT_EQ(FeatureKeyText(76), "Region");
    EXPECT_EQ(FeatureKeyText(77), "");
    const std::pair<const char*, int> firstIndex[] = {
        {"misc_RNA", 0}, {"precursor_RNA", 2}, {"mRNA", 3}, {"prim_transcript", 1}, {"RBS", 50}};
    for (const auto& [key, index] : firstIndex) {
        const GenBankLine looked =
            LookUpGenBankLine(std::string("     ") + key + "  1..5", GenBankState::FeatureTable);
        EXPECT_EQ(looked.code, 100 + index) << key;
        EXPECT_EQ(looked.text, "1..5");
    }
    for (std::size_t i = 0; i < kFeatureKeys.size(); ++i)
        EXPECT_EQ(kFeatureKeys[i].kept, i != 31 && i != 64) << i;
}

TEST(GenBankTables, LookupDependsOnTheState) {
    EXPECT_EQ(LookUpGenBankLine("  ORGANISM  Escherichia coli", GenBankState::Skipping).code, 5);
    EXPECT_EQ(LookUpGenBankLine("/note=\"x\"", GenBankState::InFeature).code, 205);
    EXPECT_EQ(LookUpGenBankLine("/note=\"x\"", GenBankState::FeatureTable).code, -1);
    EXPECT_EQ(LookUpGenBankLine("CDS 1..2", GenBankState::Collecting).code, -1);
    EXPECT_EQ(LookUpGenBankLine("cds 1..2", GenBankState::InFeature).code, -1);
    const GenBankLine none = LookUpGenBankLine("   some text   ", GenBankState::Collecting);
    EXPECT_EQ(none.text, "some text");
    EXPECT_EQ(
        LookUpGenBankLine("LOCUS " + std::string(200, 'x'), GenBankState::Skipping).text.size(),
        120u);
}

const char* const kRecord = R"(LOCUS       pTEST                     40 bp    DNA     circular SYN
DEFINITION  Test vector,
            second line.
ACCESSION   X00001
COMMENT     see http://example.org/x for details
FEATURES             Location/Qualifiers
     source          1..40
                     /organism="synthetic"
                     /note="not stored"
     CDS             complement(3..20)
                     /gene="bla"
                     /product="&quot;beta&quot;-lactamase"
     misc_feature    join(1..10,
                     20..30)
     promoter        5..8
                     /gene="x 5000"
     RBS             12
                     /note="only a note"
     mRNA            ab
ORIGIN
        1 acgtacgtac gtacgtacgt acgtac-.gt
       31 ACGTACGTAC 77
//
LOCUS       SECOND
)";

TEST(GenBankReader, UnknownKeysAndQualifiersDoNotLeakIntoOtherFeatures) {
    const SequenceData data = ReadText(R"(LOCUS       pX 300 bp
FEATURES             Location/Qualifiers
     CDS             86..127
                     /gene="tet"
                     /product="tetracycline
                     resistance protein"
                     /protein_id="AAB59735.1"
                     /db_xref="GeneID:123456"
     gene            complement(200..250)
                     /gene="bla"
                     /note="dropped with its unknown key"
     misc_feature    260..270
                     /note="kept"
ORIGIN
)");
    ASSERT_EQ(data.features.size(), 2u);
    EXPECT_EQ(data.features[0].product, "tetracycline resistance protein");
    EXPECT_EQ(data.features[0].locationText, "86..127");
    EXPECT_EQ(data.features[0].positions[1], 127);
    EXPECT_EQ(data.features[1].note, "kept");
    EXPECT_EQ(data.features[1].positions[0], 260);
}

TEST(GenBankReader, ReadsHeaderFeaturesAndBases) {
    const SequenceData data = ReadText(kRecord);
    EXPECT_EQ(data.name, "pTEST                     40 bp    DNA     circular SYN");
    EXPECT_EQ(data.definition, "Test vector, second line.");
    EXPECT_EQ(data.accession, "X00001");
    EXPECT_EQ(data.bases, "acgtacgtacgtacgtacgtacgtacgtACGTACGTAC");
    EXPECT_EQ(data.length(), 38);
    EXPECT_EQ(data.status, 1);
    EXPECT_TRUE(data.rescanNeeded);
    EXPECT_EQ(data.sourceFile, "mem.gb");

    ASSERT_EQ(data.features.size(), 5u);
    const Feature& cds = data.features[0];
    EXPECT_EQ(cds.key, 9);
    EXPECT_EQ(cds.product, "\"beta\"-lactamase");
    EXPECT_EQ(cds.Name(), "CDS: \"beta\"-lactamase");
    EXPECT_EQ(cds.complement, 1);
    EXPECT_EQ(cds.positions[0], 3);
    EXPECT_EQ(cds.positions[1], 20);

    const Feature& joined = data.features[1];
    EXPECT_EQ(joined.locationText, "join(1..10, 20..30)");
    EXPECT_EQ(joined.positions[1], 30);
    EXPECT_EQ(joined.Name(), "misc_feature: Unnamed Feature");

    // An unknown qualifier is dropped: its numbers must not stretch the span.
    const Feature& promoter = data.features[2];
    EXPECT_EQ(promoter.locationText, "5..8");
    EXPECT_EQ(promoter.positions[1], 8);

    EXPECT_EQ(data.features[3].key, 50);
    EXPECT_EQ(data.features[3].count, 1u);
    EXPECT_EQ(data.features[3].Name(), "RBS: only a note");

    // No digits, but a location text: still a feature.
    EXPECT_EQ(data.features[4].key, 3);
    EXPECT_EQ(data.features[4].count, 0u);
    EXPECT_TRUE(data.features[4].IsValid());
}

TEST(GenBankReader, SourceFeatureFirstIsDroppedWithItsQualifiers) {
    const SequenceData data = ReadText("FEATURES  x\n     source  1..9\n     /note=\"n\"\n"
                                       "     /product=\"p\"\nORIGIN\n 1 acg\n");
    EXPECT_TRUE(data.features.empty());
    EXPECT_EQ(data.bases, "acg");
}

TEST(GenBankReader, LocationOnAContinuationLineStartingWithAnOperator) {
    const SequenceData data =
        ReadText("FEATURES\n     CDS\n                     complement(join(5..9,\n"
                 "                     20..25))\n     /product=\"p\"\n");
    ASSERT_EQ(data.features.size(), 1u);
    EXPECT_EQ(data.features[0].locationText, "complement(join(5..9, 20..25))");
    EXPECT_EQ(data.features[0].positions[0], 5);
    EXPECT_EQ(data.features[0].positions[1], 25);
    EXPECT_EQ(data.features[0].product, "p");
}

TEST(GenBankReader, WithoutOriginTheSequenceIsEmptyAndTheLastFeatureKept) {
    const SequenceData data = ReadText("LOCUS       X\nFEATURES\n     CDS  1..9\n//\n");
    EXPECT_EQ(data.name, "X");
    EXPECT_TRUE(data.bases.empty());
    EXPECT_EQ(data.status, 1);
    ASSERT_EQ(data.features.size(), 1u);
    EXPECT_EQ(data.features[0].positions[1], 9);
}

TEST(GenBankReader, CollectedTextStopsAtTheLimit) {
    std::string text = "DEFINITION  start\n";
    for (int i = 0; i < 50; ++i)
        text += "            " + std::string(50, 'a' + static_cast<char>(i % 26)) + "\n";
    text += "ORIGIN\n";
    const SequenceData data = ReadText(text);
    EXPECT_LT(data.definition.size(), 1000u);
    EXPECT_GT(data.definition.size(), 900u);
    EXPECT_EQ(data.definition.substr(0, 7), "start a");
}

TEST(GenBankReader, NonGenBankTextGivesAnEmptyRecord) {
    const SequenceData data = ReadText(">x\nACGT\n\0\0\xff garbage");
    EXPECT_TRUE(data.features.empty());
    EXPECT_TRUE(data.bases.empty());
    EXPECT_TRUE(data.name.empty());
}

TEST(GenBankReader, MissingFileLeavesTheRecordCleared) {
    SequenceData data;
    data.name = "old";
    data.bases = "acgt";
    EXPECT_FALSE(ReadGenBank(data, "/nonexistent/x.gb"));
    EXPECT_TRUE(data.name.empty());
    EXPECT_TRUE(data.bases.empty());
    EXPECT_EQ(data.status, 0);
}

TEST(GenBankReader, RealPlasmidFiles) {
    struct Case {
        const char* path;
        int length;
        std::size_t features;
        const char* accession;
    };
    // CR LF and LF give the same record; "//" in a comment URL does not end the record.
    const Case cases[] = {{"genbank/pBR322.gb", 4361, 39, "J01749 VERSION     J01749.1"},
                          {"genbank/pBR322-crlf.gb", 4361, 39, "J01749 VERSION     J01749.1"},
                          {"genbank/pUC19.gb", 2686, 9, ". VERSION     ."},
                          {"genbank/pBAD30.gb", 4923, 13, ""},
                          {"genbank/cor6_6.gb", 513, 1, "X55053 VERSION     X55053.1  GI:16229"}};
    for (const Case& c : cases) {
        SequenceData data;
        ASSERT_TRUE(ReadGenBank(data, DataPath(c.path))) << c.path;
        EXPECT_EQ(data.length(), c.length) << c.path;
        EXPECT_EQ(data.features.size(), c.features) << c.path;
        EXPECT_EQ(data.accession, c.accession) << c.path;
    }
    SequenceData pbr;
    ReadGenBank(pbr, DataPath("genbank/pBR322.gb"));
    EXPECT_EQ(pbr.definition, "Cloning vector pBR322, complete sequence.");
    EXPECT_EQ(pbr.bases.substr(0, 10), "ttctcatgtt");
}

TEST(FromLoader, CopiesTheLoadedEntryUnfiltered) {
    SequenceLoader loader;
    ASSERT_EQ(loader.Open(DataPath("phylip-interleaved/dna.phylip")), 12);
    ASSERT_EQ(loader.entryCount, 3);
    ASSERT_TRUE(loader.Load(2));
    SequenceData data;
    ASSERT_TRUE(FromLoader(data, loader));
    EXPECT_EQ(data.name, "MSFM2");
    EXPECT_EQ(data.definition, "MSFM2");
    EXPECT_EQ(data.length(), 120);
    EXPECT_EQ(data.bases.substr(20, 6), "----AC");
    EXPECT_EQ(data.sourceFile, DataPath("phylip-interleaved/dna.phylip"));
    EXPECT_TRUE(data.rescanNeeded);
    EXPECT_TRUE(data.features.empty());
}

TEST(SequenceLoader, OpenListsNamesAndRefusesWhatItCannotRead) {
    SequenceLoader loader;
    EXPECT_EQ(loader.Open(DataPath("genbank/cor6_6.gb")), 2);
    ASSERT_EQ(loader.names.size(), 6u);
    EXPECT_EQ(loader.names[5].substr(0, 8), "AF297471");
    EXPECT_TRUE(loader.Load(6));
    EXPECT_EQ(loader.length, 497);

    EXPECT_EQ(loader.Open(DataPath("asn1/dna.asn1")), 0);
    EXPECT_EQ(loader.Open("/nonexistent/x.seq"), -1);
    EXPECT_EQ(loader.error, -1);

    SequenceLoader single;
    ASSERT_EQ(single.Open(DataPath("fasta/dna.m-fasta")), 8);
    EXPECT_FALSE(single.Load(9));
    EXPECT_EQ(single.format, -1);
}

} // namespace
} // namespace orbicle
