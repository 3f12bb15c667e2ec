// The GenBank reader: header fields, the feature table, qualifiers, bases, records of a file
// and the warnings a damaged record gives.
#include "core/import/genbank_reader.h"
#include "core/import/genbank_tables.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace orbicle {
namespace {

// Reads GenBank text from a string stream under the file name "mem.gb", which the record keeps as
// its sourceFile. A failed read is reported as a failure of the calling test, but the record is
// still returned so later checks can show what was filled.
SequenceData ReadText(const std::string& text) {
    SequenceData data;
    std::istringstream in(text);
    EXPECT_TRUE(readGenBank(data, in, "mem.gb"));
    return data;
}

// Builds a path under the sequences folder of the ORBICLE_TEST_DATA directory, which the build
// defines. For example, "genbank/pUC19.gb" becomes ORBICLE_TEST_DATA +
// "/sequences/genbank/pUC19.gb".
std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

// Searches features in order and returns the first whose label matches exactly, or null if none
// does. The pointer points into data.features, so it is valid only while that vector is neither
// changed nor destroyed.
const Feature* FindByLabel(const SequenceData& data, const std::string& label) {
    for (const Feature& feature : data.features)
        if (feature.label == label)
            return &feature;
    return nullptr;
}

// The table's order is what callers rely on. A key's index is what findFeatureKey returns, and in
// the FeatureTable state a key line's code is 100 plus that index. For "     RBS  1..5", for
// example, the code is 150 and the text is the trimmed location "1..5".
TEST(GenBankTables, FeatureKeyTableOrderAndRepeatedKeys) {
    ASSERT_EQ(kFeatureKeys.size(), 77u);
    EXPECT_EQ(featureKeyText(0), "misc_RNA");
    EXPECT_EQ(featureKeyText(9), "CDS");
    EXPECT_EQ(featureKeyText(31), "source");
    EXPECT_EQ(featureKeyText(63), "misc_feature");
    EXPECT_EQ(featureKeyText(75), "Peptide Protein");
    EXPECT_EQ(featureKeyText(76), "Region");
    // Index 77 is one past the last entry, and it yields an empty string rather than failing.
    EXPECT_EQ(featureKeyText(77), "");
    // Where a key text could match more than one entry, both the line lookup and findFeatureKey
    // must return the index listed here.
    const std::pair<const char*, int> firstIndex[] = {
        {"misc_RNA", 0}, {"precursor_RNA", 2}, {"mRNA", 3}, {"prim_transcript", 1}, {"RBS", 50}};
    for (const auto& [key, index] : firstIndex) {
        const GenBankLine looked =
            lookUpGenBankLine(std::string("     ") + key + "  1..5", GenBankState::FeatureTable);
        EXPECT_EQ(looked.code, 100 + index) << key;
        EXPECT_EQ(looked.text, "1..5");
        EXPECT_EQ(findFeatureKey(key), index) << key;
    }
    for (std::size_t i = 0; i < kFeatureKeys.size(); ++i)
        EXPECT_EQ(kFeatureKeys[i].kept, i != 31 && i != 64) << i;
}

// The same line is classified differently in each reader state.
TEST(GenBankTables, LookupDependsOnTheState) {
    // In the Skipping state, a header keyword is still found after leading spaces.
    EXPECT_EQ(lookUpGenBankLine("  ORGANISM  Escherichia coli", GenBankState::Skipping).code, 5);
    // A qualifier line is recognised only inside a feature. In the feature-table state the same
    // line gives -1.
    EXPECT_EQ(lookUpGenBankLine("/note=\"x\"", GenBankState::InFeature).code, 205);
    EXPECT_EQ(lookUpGenBankLine("/note=\"x\"", GenBankState::FeatureTable).code, -1);
    // Feature keys are not looked for while continuation text is being collected.
    EXPECT_EQ(lookUpGenBankLine("CDS 1..2", GenBankState::Collecting).code, -1);
    // Key matching is case-sensitive, so "cds" is not CDS.
    EXPECT_EQ(lookUpGenBankLine("cds 1..2", GenBankState::InFeature).code, -1);
    // A line with no keyword still has its text trimmed at both ends.
    const GenBankLine none = lookUpGenBankLine("   some text   ", GenBankState::Collecting);
    EXPECT_EQ(none.text, "some text");
    // The returned text is capped at 120 characters. The 200 x's after "LOCUS " come back as 120.
    EXPECT_EQ(
        lookUpGenBankLine("LOCUS " + std::string(200, 'x'), GenBankState::Skipping).text.size(),
        120u);
}

const char* const kRecord = R"(LOCUS       pTEST                     38 bp    DNA     circular SYN
DEFINITION  Test vector,
            second line.
ACCESSION   X00001
COMMENT     see http://example.org/x for details
FEATURES             Location/Qualifiers
     source          1..38
                     /organism="synthetic"
                     /note="not stored"
     CDS             complement(3..20)
                     /gene="bla"
                     /product="&quot;beta&quot;-lactamase"
                     /note="say ""hi"" to ""bla"""
     misc_feature    join(1..10,
                     20..30)
     promoter        5..8
                     /db_xref="x 5000"
     RBS             12
                     /note="only a note"
     mRNA            ab
ORIGIN
        1 acgtacgtac gtacgtacgt acgtacgtac
       31 ACGTACGT
//
LOCUS       SECOND
)";

TEST(GenBankReader, ReadsHeaderFeaturesAndBases) {
    const SequenceData data = ReadText(kRecord);
    // The name is the whole rest of the LOCUS line, not just its first word.
    EXPECT_EQ(data.name, "pTEST                     38 bp    DNA     circular SYN");
    // The definition's continuation line is joined to it with a single space.
    EXPECT_EQ(data.definition, "Test vector, second line.");
    EXPECT_EQ(data.accession, "X00001");
    // Bases keep the case they were written in. Line numbers and group spaces are dropped.
    EXPECT_EQ(data.bases, "acgtacgtacgtacgtacgtacgtacgtacACGTACGT");
    EXPECT_EQ(data.status, 1);
    EXPECT_TRUE(data.rescanNeeded);
    EXPECT_EQ(data.sourceFile, "mem.gb");

    // Six keys give five features, because the source feature is left out.
    ASSERT_EQ(data.features.size(), 5u);
    const Feature& cds = data.features[0];
    EXPECT_EQ(cds.key, 9);
    // "&quot;" decodes to a quote, and so does each doubled quote inside a quoted value.
    EXPECT_EQ(cds.product, "\"beta\"-lactamase");
    EXPECT_EQ(cds.note, "say \"hi\" to \"bla\"");
    EXPECT_EQ(cds.gene, "bla");
    // name() is the key text followed by the product. shortName() prefers the gene.
    EXPECT_EQ(cds.name(), "CDS: \"beta\"-lactamase");
    EXPECT_EQ(cds.shortName(), "bla");
    // complement() sets the flag and leaves the positions as written, 3 and 20.
    EXPECT_EQ(cds.complement, 1);
    EXPECT_EQ(cds.positions[0], 3);
    EXPECT_EQ(cds.positions[1], 20);

    const Feature& joined = data.features[1];
    // The continuation line's indentation is dropped when the location is joined. The end position
    // comes from the last part, which is 30.
    EXPECT_EQ(joined.locationText, "join(1..10,20..30)");
    EXPECT_EQ(joined.positions[1], 30);
    EXPECT_EQ(joined.parts.size(), 2u);
    // With no naming qualifier, name() falls back to "Unnamed Feature".
    EXPECT_EQ(joined.name(), "misc_feature: Unnamed Feature");

    // An unknown qualifier is dropped: its numbers must not stretch the span.
    const Feature& promoter = data.features[2];
    EXPECT_EQ(promoter.locationText, "5..8");
    EXPECT_EQ(promoter.positions[1], 8);

    // Key 50 is RBS in the table. A bare "12" counts as one position, and the note names the
    // feature.
    EXPECT_EQ(data.features[3].key, 50);
    EXPECT_EQ(data.features[3].count, 1u);
    EXPECT_EQ(data.features[3].name(), "RBS: only a note");

    // No position can be read, but a location text: still a feature.
    EXPECT_EQ(data.features[4].key, 3);
    EXPECT_EQ(data.features[4].count, 0u);
    EXPECT_TRUE(data.features[4].isValid());
}

// Keys missing from the table, such as gene, regulatory and mobile_element, are stored under
// kMiscFeatureKey but keep their own text for keyName(). Qualifiers the reader does not store
// still end where the next qualifier begins.
TEST(GenBankReader, KeysOutsideTheTableAreKeptAndUnknownQualifiersDoNotLeak) {
    // The single base line holds 300 unbroken letters after its number, to match the LOCUS length.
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
                     /locus_tag="b0001"
     regulatory      260..270
                     /regulatory_class="promoter"
                     /label=P\bla
     mobile_element  280..290
ORIGIN
)" + std::string("        1 ") + std::string(300, 'a') +
                                       "\n");
    ASSERT_EQ(data.features.size(), 4u);
    // The two-line product is joined with one space.
    EXPECT_EQ(data.features[0].product, "tetracycline resistance protein");
    EXPECT_EQ(data.features[0].locationText, "86..127");
    // The numbers in /protein_id and /db_xref do not become positions, so the span ends at 127.
    EXPECT_EQ(data.features[0].positions[1], 127);
    const Feature& gene = data.features[1];
    EXPECT_EQ(gene.keyName(), "gene");
    EXPECT_EQ(gene.key, kMiscFeatureKey);
    EXPECT_EQ(gene.locusTag, "b0001");
    EXPECT_EQ(gene.name(), "gene: bla");
    EXPECT_EQ(data.features[2].keyName(), "regulatory");
    // In an unquoted /label, the backslash becomes a space.
    EXPECT_EQ(data.features[2].shortName(), "P bla");
    EXPECT_EQ(data.features[3].keyName(), "mobile_element");
    // With no naming qualifier at all, shortName() falls back to the key text.
    EXPECT_EQ(data.features[3].shortName(), "mobile_element");
}

TEST(GenBankReader, FeatureKeysCountOnlyInTheirColumn) {
    // "cellular" is a feature key of the table, but here it continues a note; "CONTIG" in
    // column 1 ends the table instead of joining its numbers to the last location; "ORIGIN"
    // in a definition's continuation is text.
    const SequenceData data = ReadText(R"(LOCUS       pX 20 bp
DEFINITION  a plasmid with an
            ORIGIN of replication
FEATURES             Location/Qualifiers
     misc_feature    1..9
                     /note="The AAA+ (ATPases Associated with a wide variety of
                     cellular Activities) superfamily
                     /continued inside the quotes"
     CDS             3..12
CONTIG      join(AE000001.1:1..500000)
ORIGIN
        1 acgtacgtac acgtacgtac
//
)");
    // "ORIGIN" at the start of a continuation's text does not begin the sequence.
    EXPECT_EQ(data.definition, "a plasmid with an ORIGIN of replication");
    ASSERT_EQ(data.features.size(), 2u);
    EXPECT_EQ(data.features[0].note,
              "The AAA+ (ATPases Associated with a wide variety of cellular Activities) "
              "superfamily /continued inside the quotes");
    EXPECT_EQ(data.features[1].locationText, "3..12");
    EXPECT_EQ(data.features[1].positions[1], 12);
    // The 20 bases show that ORIGIN was still found after CONTIG ended the table.
    EXPECT_EQ(data.length(), 20);
}

// The source feature's /note and /product are dropped with it rather than attached to another
// feature. No LOCUS line is needed for this record to be read.
TEST(GenBankReader, SourceFeatureFirstIsDroppedWithItsQualifiers) {
    const SequenceData data = ReadText("FEATURES  x\n     source  1..9\n     /note=\"n\"\n"
                                       "     /product=\"p\"\nORIGIN\n 1 acg\n");
    EXPECT_TRUE(data.features.empty());
    EXPECT_EQ(data.bases, "acg");
}

// The key line carries no location. The next line starts with "complement(", so it is read as the
// location rather than as text.
TEST(GenBankReader, LocationOnAContinuationLineStartingWithAnOperator) {
    const SequenceData data =
        ReadText("FEATURES\n     CDS\n                     complement(join(5..9,\n"
                 "                     20..25))\n     /product=\"p\"\nORIGIN\n        1 acgtacgtac "
                 "acgtacgtac acgtacgtac\n");
    ASSERT_EQ(data.features.size(), 1u);
    EXPECT_EQ(data.features[0].locationText, "complement(join(5..9,20..25))");
    // For complement(join(...)), the positions are the first start and the last end, 5 and 25.
    EXPECT_EQ(data.features[0].positions[0], 5);
    EXPECT_EQ(data.features[0].positions[1], 25);
    EXPECT_EQ(data.features[0].complement, 1);
    EXPECT_EQ(data.features[0].product, "p");
}

// Unbounded, the definition would be "start" plus 50 pieces of one space and 50 letters, which is
// 2555 characters. The reader stops collecting somewhere between 900 and 1000.
TEST(GenBankReader, CollectedTextStopsAtTheLimit) {
    std::string text = "DEFINITION  start\n";
    for (int i = 0; i < 50; ++i)
        text += "            " + std::string(50, 'a' + static_cast<char>(i % 26)) + "\n";
    text += "ORIGIN\n        1 acgt\n";
    const SequenceData data = ReadText(text);
    EXPECT_LT(data.definition.size(), 1000u);
    EXPECT_GT(data.definition.size(), 900u);
    // The first continuation line is all 'a' (i = 0), so the text begins "start a".
    EXPECT_EQ(data.definition.substr(0, 7), "start a");
}

// Each refusal must leave the record emptied, even though it held the name "old" beforehand, and
// must give the exact reason.
TEST(GenBankReader, RefusesWhatHoldsNoDnaSequence) {
    struct Refusal {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The literal holds embedded NUL bytes.
    const char withNul[] = ">x\nACGT\n\0\0\xff garbage";
    // Taking sizeof minus one keeps the embedded NULs and drops only the terminator. A plain const
    // char* constructor would stop at the first NUL.
    const Refusal refusals[] = {
        {"an empty file", "", "the file is empty"},
        {"bytes that are no format", std::string(withNul, sizeof withNul - 1),
         "not a GenBank record: no LOCUS line and no sequence"},
        {"no ORIGIN", "LOCUS       X\nFEATURES\n     CDS  1..9\n//\n",
         "the record holds no sequence"},
        {"an empty ORIGIN", "LOCUS       X 5 bp DNA\nORIGIN\n//\n", "the record holds no sequence"},
        {"a protein", "LOCUS       P 109 aa linear\nORIGIN\n        1 mkvla cgtag\n//\n",
         "a protein record, not DNA"},
    };
    for (const Refusal& r : refusals) {
        SequenceData data;
        data.name = "old";
        const GenBankReadResult read = readGenBankText(data, r.text, "r.gb");
        EXPECT_FALSE(read) << r.what;
        EXPECT_EQ(read.outcome.reason, r.reason) << r.what;
        EXPECT_TRUE(data.name.empty() && data.bases.empty() && data.features.empty()) << r.what;
    }
}

// Every qualifier is stored in the order read, with its value and a flag that is true only for
// quoted values. A valueless /pseudo gives "" and false.
TEST(GenBankReader, EveryQualifierIsKeptInOrderAndTheFirstNamesTheFeature) {
    const SequenceData data =
        ReadText("LOCUS       Q 40 bp DNA\nFEATURES             Location/Qualifiers\n"
                 "     CDS             join(complement(1..10),\n                     21..30)\n"
                 "                     /note=\"first note\"\n                     /codon_start=1\n"
                 "                     /note=\"second\n                     note\"\n"
                 "                     /pseudo\n                     /translation=\"MKV\n"
                 "                     LA\"\nORIGIN\n        1 acgtacgtac acgtacgtac acgtacgtac "
                 "acgtacgtac\n//\n");
    ASSERT_EQ(data.features.size(), 1u);
    const Feature& cds = data.features[0];
    EXPECT_EQ(cds.note, "first note");
    // Continuation lines are joined with a space for the note ("second note") but without one for
    // the translation ("MKV" + "LA" gives "MKVLA").
    const std::vector<FeatureQualifier> qualifiers = {{"note", "first note", true},
                                                      {"codon_start", "1", false},
                                                      {"note", "second note", true},
                                                      {"pseudo", "", false},
                                                      {"translation", "MKVLA", true}};
    EXPECT_EQ(cds.qualifiers, qualifiers);
    // Ranges are start, length and strand. 21..30 has length 10, and complement applies only to
    // the first part.
    const std::vector<FeatureRange> ranges = {{1, 10, true}, {21, 10, false}};
    EXPECT_EQ(cds.ranges(data.length()), ranges);
    EXPECT_EQ(cds.locationText, "join(complement(1..10),21..30)");
}

// "linear" on the LOCUS line sets linear. "circular", or no topology word, leaves it false. A
// negative or overflowing length, or one that differs from the 10 bases read, gives exactly one
// warning, and the bases are kept.
TEST(GenBankReader, TheLocusLineGivesTopologyAndALengthThatIsChecked) {
    struct Case {
        const char* locus;
        bool linear;
        // An empty string means no warning is expected.
        const char* warning; ///< "" for none
    };
    const Case cases[] = {
        {"LOCUS       T 10 bp DNA linear", true, ""},
        {"LOCUS       T 10 bp DNA circular", false, ""},
        {"LOCUS       T 10 bp DNA", false, ""},
        {"LOCUS       T -5 bp DNA", false,
         "the LOCUS line gives a length of -5 bases, which no sequence can have; the 10 bases "
         "read are kept"},
        {"LOCUS       T 100000000000000000000 bp DNA", false,
         "the LOCUS line gives a length of 100000000000000000000 bases, which no sequence can "
         "have; the 10 bases read are kept"},
        {"LOCUS       T 12 bp DNA", false, "the LOCUS line gives 12 bases, the sequence holds 10"},
    };
    for (const Case& c : cases) {
        SequenceData data;
        const GenBankReadResult read = readGenBankText(
            data, std::string(c.locus) + "\nORIGIN\n        1 acgtacgtac\n//\n", "t.gb");
        ASSERT_TRUE(read) << c.locus;
        EXPECT_EQ(data.linear, c.linear) << c.locus;
        if (*c.warning == '\0') {
            EXPECT_TRUE(read.warnings.empty()) << c.locus;
        } else {
            ASSERT_EQ(read.warnings.size(), 1u) << c.locus;
            EXPECT_EQ(read.warnings[0].text, c.warning);
        }
    }
}

// A file that cannot be opened still clears the old name, bases and status.
TEST(GenBankReader, MissingFileLeavesTheRecordCleared) {
    SequenceData data;
    data.name = "old";
    data.bases = "acgt";
    const GenBankReadResult read = readGenBankFile(data, "/nonexistent/x.gb");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.outcome.status, ResultStatus::OpenFailed);
    EXPECT_TRUE(data.name.empty());
    EXPECT_TRUE(data.bases.empty());
    EXPECT_EQ(data.status, 0);
}

// The second record has no "//" and ends at the next LOCUS. The last record has no final newline.
// Entries are numbered from 1.
TEST(GenBankReader, ReadsTheRecordAskedForAndRefusesOneBeyondTheLast) {
    const std::string text = "LOCUS       ONE 4 bp\nORIGIN\n        1 acgt\n//\n\n"
                             "LOCUS       TWO 2 bp\nORIGIN\n        1 gg\n"
                             "LOCUS       THREE 3 bp\nFEATURES\n     CDS 1..3\nORIGIN\n 1 ttt\n//";
    const char* const names[] = {"ONE 4 bp", "TWO 2 bp", "THREE 3 bp"};
    for (int entry = 1; entry <= 3; ++entry) {
        SequenceData data;
        GenBankReadOptions options;
        options.entry = entry;
        // Only entry 3 has a feature line, so only it gets a feature.
        ASSERT_TRUE(readGenBankText(data, text, "mem.gb", options)) << entry;
        EXPECT_EQ(data.name, names[entry - 1]);
        EXPECT_EQ(data.features.size(), entry == 3 ? 1u : 0u);
    }
    SequenceData data;
    GenBankReadOptions options;
    options.entry = 4;
    const GenBankReadResult beyond = readGenBankText(data, text, "mem.gb", options);
    EXPECT_FALSE(beyond);
    // The reason names both the entry asked for and the number of records found.
    EXPECT_EQ(beyond.outcome.reason, "no entry 4 (the file holds 3)");

    // The records are those the sequence loader lists.
    SequenceLoader loader;
    // Each entry up to the loader's entryCount must read with the name that the loader listed at
    // index entry - 1.
    ASSERT_EQ(loader.open(DataPath("genbank/cor6_6.gb")), 2);
    for (std::int32_t entry = 1; entry <= loader.entryCount; ++entry) {
        options.entry = entry;
        ASSERT_TRUE(readGenBankFile(data, DataPath("genbank/cor6_6.gb"), options));
        EXPECT_EQ(data.name, loader.names[std::size_t(entry - 1)]);
    }
}

// With "^^" in place of ORIGIN, the lines that follow are bare bases with no numbers. Spaces
// inside them are dropped, and "// x" still ends the record.
TEST(GenBankReader, CaretVariantReadsTheLinesAfterTheCarets) {
    const SequenceData data = ReadText("LOCUS       C 8 bp\nFEATURES\n     CDS 2..5\n^^\n"
                                       "acgt\nAC GT\n// x\n");
    EXPECT_EQ(data.bases, "acgtACGT");
    ASSERT_EQ(data.features.size(), 1u);
    EXPECT_EQ(data.features[0].positions[1], 5);
}

// With features turned off, the whole table is passed over, but all 9609 bases are still read.
TEST(GenBankReader, OptionWithoutFeaturesSkipsTheTable) {
    SequenceData data;
    GenBankReadOptions options;
    options.features = false;
    ASSERT_TRUE(readGenBankFile(data, DataPath("genbank/NC_005816.gb"), options));
    EXPECT_TRUE(data.features.empty());
    EXPECT_EQ(data.length(), 9609);
}

// line is the 1-based line number that a warning names, or 0 for a warning about the whole record,
// such as a length mismatch.
struct WarningCase {
    const char* what;
    std::string text;
    std::int64_t line;
    const char* message;
};

// kHead declares 20 bases and kTwentyBases supplies exactly 20, so a case that uses both warns
// only about the line under test.
const std::string kHead = "LOCUS       W 20 bp DNA circular\nFEATURES\n";
const std::string kTwentyBases = "ORIGIN\n        1 acgtacgtac acgtacgtac\n//\n";

// Each damaged text keeps its total base count equal to the LOCUS length, so exactly one warning
// is expected. For example, "acgt" plus the 16-character group gives 20, and dropping "!?" leaves
// 20.
const WarningCase kWarnings[] = {
    {"location past the end", kHead + "     CDS    1..99\n" + kTwentyBases, 3,
     "location \"1..99\" runs past the end of the sequence; it is cut at the end (20 bases)"},
    {"location outside", kHead + "     CDS    30..40\n" + kTwentyBases, 3,
     "location \"30..40\" lies outside the sequence (20 bases); the feature keeps no position"},
    {"garbage number", kHead + "     CDS    1..99999999999\n" + kTwentyBases, 3,
     "location \"1..99999999999\" cannot be read (number too large); the feature keeps no "
     "position"},
    {"not a key", kHead + "     +++    1..5\n" + kTwentyBases, 3,
     "\"+++\" is no feature key; the lines up to the next feature are left out"},
    {"characters that are no bases", kHead + "ORIGIN\n        1 acgtacgtac acgt!?acgtac\n//\n", 4,
     "characters that are no bases are left out of the sequence: \"!?\""},
    {"a group that is too long", kHead + "ORIGIN\n        1 acgt acgtacgtacgarbag\n//\n", 4,
     "a group of 16 bases where the sequence is written in groups of ten"},
    {"a line without its number",
     "LOCUS       W 10 bp DNA\nORIGIN\n acgtacgtac acgtacgtac\n        1 acgtacgtac\n//\n", 3,
     "a sequence line without its base number is left out"},
    {"bases missing before a line",
     kHead + "ORIGIN\n        1 acgtacgtac\n       21 acgtacgtac\n//\n", 5,
     "the sequence line numbered 21 follows base 10: bases are missing or left over before it"},
    {"length other than the LOCUS line's", kHead + "ORIGIN\n        1 acgtacgtac\n//\n", 0,
     "the LOCUS line gives 20 bases, the sequence holds 10"},
    {"a range across the origin of a linear record",
     "LOCUS       W 20 bp DNA linear\nFEATURES\n     CDS    15..5\n" + kTwentyBases, 3,
     "location \"15..5\" runs across the origin of a linear sequence (20 bases)"},
};

TEST(GenBankReader, DamagedRecordsAreReadWithAWarningNamingTheLine) {
    for (const WarningCase& c : kWarnings) {
        SequenceData data;
        const GenBankReadResult read = readGenBankText(data, c.text, "w.gb");
        ASSERT_TRUE(read) << c.what;
        ASSERT_EQ(read.warnings.size(), 1u) << c.what << ": " << read.warnings[0].describe();
        EXPECT_EQ(read.warnings[0].line, c.line) << c.what;
        EXPECT_EQ(read.warnings[0].text, c.message) << c.what;
    }
    // describe() adds the "line N: " prefix only when the line number is not 0.
    EXPECT_EQ((GenBankWarning{7, "x"}.describe()), "line 7: x");
    EXPECT_EQ((GenBankWarning{0, "x"}.describe()), "x");
}

TEST(GenBankReader, WarningsStopAfterTwentyAndSayHowManyMore) {
    std::string text = "LOCUS       W\nORIGIN\n";
    for (int i = 0; i < 50; ++i)
        text += " x!x\n";
    text += "        1 acgt\n";
    SequenceData data;
    const GenBankReadResult read = readGenBankText(data, text, "w.gb");
    ASSERT_EQ(read.warnings.size(), 21u);
    EXPECT_EQ(read.warnings[0].line, 3);
    EXPECT_EQ(read.warnings.back().describe(), "30 more warnings not shown");
}

// The accession text runs on through the VERSION line, and DBLINK where present, joined with
// single spaces, as the expected values show. A file whose accession text the reader leaves empty
// gives "".
TEST(GenBankReader, RealPlasmidFiles) {
    struct Case {
        const char* path;
        int length;
        std::size_t features; // Biopython's count, less the source feature
        const char* accession;
    };
    // CR LF and LF give the same record; "//" in a comment URL does not end the record.
    const Case cases[] = {
        {"genbank/pBR322.gb", 4361, 48, "J01749 VERSION     J01749.1"},
        {"genbank/pBR322-crlf.gb", 4361, 48, "J01749 VERSION     J01749.1"},
        {"genbank/pUC19.gb", 2686, 9, ". VERSION     ."},
        {"genbank/pBAD30.gb", 4923, 13, ""},
        {"genbank/NC_005816.gb", 9609, 40,
         "NC_005816 VERSION     NC_005816.1  GI:45478711 DBLINK      Project: "
         "58037"},
        {"genbank/addgene-plasmid-39296-sequence-49545.gbk", 3938, 18, ". VERSION     ."},
        {"genbank/cor6_6.gb", 513, 2, "X55053 VERSION     X55053.1  GI:16229"}};
    for (const Case& c : cases) {
        SequenceData data;
        const GenBankReadResult read = readGenBankFile(data, DataPath(c.path));
        ASSERT_TRUE(read) << c.path;
        EXPECT_TRUE(read.warnings.empty()) << c.path << ": " << read.warnings[0].describe();
        EXPECT_EQ(data.length(), c.length) << c.path;
        EXPECT_EQ(data.features.size(), c.features) << c.path;
        EXPECT_EQ(data.accession, c.accession) << c.path;
    }
    SequenceData pbr;
    // This read uses the path overload, and its result is not checked here.
    readGenBank(pbr, DataPath("genbank/pBR322.gb"));
    EXPECT_EQ(pbr.definition, "Cloning vector pBR322, complete sequence.");
    EXPECT_EQ(pbr.bases.substr(0, 10), "ttctcatgtt");
}

TEST(GenBankReader, RealFilesKeepWhatNamesTheirFeatures) {
    SequenceData nc;
    ASSERT_TRUE(readGenBank(nc, DataPath("genbank/NC_005816.gb")));
    // "cellular" occurs in this file's text but must never be taken as a feature key.
    EXPECT_TRUE(std::none_of(nc.features.begin(), nc.features.end(),
                             [](const Feature& f) { return f.keyName() == "cellular"; }));
    EXPECT_EQ(nc.features[1].keyName(), "gene");
    EXPECT_EQ(nc.features[1].locusTag, "YP_pPCP01");
    EXPECT_EQ(nc.features[11].locationText, "order(1436..1459,1619..1621)");
    // order() is split into parts like join(). 1436..1459 is 24 bases and 1619..1621 is 3.
    const std::vector<FeatureRange> order{{1436, 24}, {1619, 3}};
    EXPECT_EQ(nc.features[11].ranges(nc.length()), order);

    SequenceData pfa;
    ASSERT_TRUE(readGenBank(pfa, DataPath("genbank/addgene-plasmid-39296-sequence-49545.gbk")));
    const Feature* sp6 = FindByLabel(pfa, "SP6 promoter");
    ASSERT_NE(sp6, nullptr);
    EXPECT_EQ(sp6->complement, 0);
    // Starting at 3922, 19 bases run past 3938, the plasmid's length, and wrap over the origin;
    // the strand stays forward.
    const std::vector<FeatureRange> acrossTheOrigin{{3922, 19}};
    EXPECT_EQ(sp6->ranges(pfa.length()), acrossTheOrigin);

    SequenceData puc;
    ASSERT_TRUE(readGenBank(puc, DataPath("genbank/pUC19.gb")));
    std::vector<std::string> names;
    for (const Feature& feature : puc.features)
        names.push_back(feature.shortName());
    const std::vector<std::string> expected{"lacZ-alpha", "M13 fwd",      "MCS",
                                            "M13 rev",    "lac operator", "lac promoter",
                                            "ori",        "AmpR",         "AmpR promoter"};
    EXPECT_EQ(names, expected);

    SequenceData bad;
    ASSERT_TRUE(readGenBank(bad, DataPath("genbank/pBAD30.gb")));
    EXPECT_EQ(bad.features[1].shortName(), "araC");
    EXPECT_EQ(bad.features[3].shortName(), "araC promoter");
    EXPECT_EQ(bad.features[11].shortName(), "AP(R)");
}

// fromLoader copies the loaded entry as is: the name also serves as the definition, gap characters
// '-' stay in the bases, and no features are made.
TEST(FromLoader, CopiesTheLoadedEntryUnfiltered) {
    SequenceLoader loader;
    ASSERT_EQ(loader.open(DataPath("phylip-interleaved/dna.phylip")), 12);
    ASSERT_EQ(loader.entryCount, 3);
    ASSERT_TRUE(loader.load(2));
    SequenceData data;
    ASSERT_TRUE(fromLoader(data, loader));
    EXPECT_EQ(data.name, "MSFM2");
    EXPECT_EQ(data.definition, "MSFM2");
    EXPECT_EQ(data.length(), 120);
    EXPECT_EQ(data.bases.substr(20, 6), "----AC");
    EXPECT_EQ(data.sourceFile, DataPath("phylip-interleaved/dna.phylip"));
    EXPECT_TRUE(data.rescanNeeded);
    EXPECT_TRUE(data.features.empty());
}

// open() is checked for three results: a positive value for files in a known format, 0 for a
// readable file in no sequence format, and -1 for a file that cannot be opened. load() takes a
// 1-based entry; here the sixth is the last name listed.
TEST(SequenceLoader, OpenListsNamesAndRefusesWhatItCannotRead) {
    SequenceLoader loader;
    EXPECT_EQ(loader.open(DataPath("genbank/cor6_6.gb")), 2);
    ASSERT_EQ(loader.names.size(), 6u);
    EXPECT_EQ(loader.names[5].substr(0, 8), "AF297471");
    EXPECT_TRUE(loader.load(6));
    EXPECT_EQ(loader.length, 497);

    EXPECT_EQ(loader.open(DataPath("asn1/dna.asn1")), 0);
    EXPECT_EQ(loader.outcome.reason, "the file is in none of the sequence formats");
    EXPECT_EQ(loader.open("/nonexistent/x.seq"), -1);
    EXPECT_EQ(sequenceErrorCode(loader.outcome), seqerror::kCannotOpen);

    SequenceLoader single;
    ASSERT_EQ(single.open(DataPath("fasta/dna.m-fasta")), 8);
    // A failed load resets format to -1, and the description is prefixed with the file path.
    EXPECT_FALSE(single.load(9));
    EXPECT_EQ(single.format, -1);
    EXPECT_EQ(single.outcome.description(),
              DataPath("fasta/dna.m-fasta") + ": entry 9 holds no sequence");
}

} // namespace
} // namespace orbicle
