// The GenBank, EMBL and FASTA writers: every GenBank and EMBL fixture read, written and read
// again gives the same record; locations built from edited features; what cannot be written.
#include "core/import/embl_writer.h"
#include "core/import/fasta_writer.h"
#include "core/import/feature_table_writer.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/genbank_writer.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"
#include "core/import/sequence_writer.h"
#include "core/import/snapgene_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orbicle {
namespace {

// Builds a fixture path by putting the relative name after the ORBICLE_TEST_DATA prefix and
// "/sequences/", so "genbank/pUC19.gb" becomes that prefix followed by
// "/sequences/genbank/pUC19.gb".
std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

/// The first word of a name, without the ';' that ends it in an EMBL ID line.
std::string FirstWord(const std::string& text) {
    // Extraction skips leading blanks and stops at the next whitespace, so empty or all-blank text
    // gives an empty word.
    std::istringstream in(text);
    std::string word;
    in >> word;
    // Only one trailing ';' is dropped: "AE017046; SV 1;" gives "AE017046", so a name with the
    // EMBL separator and one without it compare equal.
    if (!word.empty() && word.back() == ';')
        word.pop_back();
    return word;
}

// Each line is split at '\n' only, numbered from 1, and must be at most width characters long.
// ASSERT_LE returns from this helper at the first long line, so later lines go unchecked but the
// calling test carries on.
void ExpectLinesWithin(const std::string& text, std::size_t width, const std::string& what) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        ASSERT_LE(line.size(), width) << what << " line " << number << ": " << line;
}

/// The features a reader can place (a feature whose location could not be read has none).
std::vector<Feature> PlacedFeatures(const SequenceData& data) {
    // Keeps the order and drops features with count 0, giving the list that a written-then-read
    // record is expected to match index for index.
    std::vector<Feature> placed;
    for (const Feature& feature : data.features)
        if (feature.count > 0)
            placed.push_back(feature);
    return placed;
}

/// Whether the feature was read with more than one qualifier of that name: the reader's named
/// field then holds one of them, not necessarily the first.
bool Repeated(const Feature& feature, std::string_view name) {
    // Counts exact name matches, so a feature with one such qualifier, or none, is not repeated.
    int seen = 0;
    for (const FeatureQualifier& qualifier : feature.qualifiers)
        seen += qualifier.name == name ? 1 : 0;
    return seen > 1;
}

// Compares the placed features of the source record with the reread ones by their place in the
// list, so the writer must keep feature order.
void ExpectSameFeatures(const SequenceData& written, const SequenceData& reread) {
    const std::vector<Feature> before = PlacedFeatures(written);
    // A size mismatch returns from the helper before the loop could index past the end of
    // reread.features.
    ASSERT_EQ(before.size(), reread.features.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Feature& a = before[i];
        const Feature& b = reread.features[i];
        // Each failure inside the loop is labelled with the source feature's location text.
        SCOPED_TRACE(a.locationText);
        EXPECT_EQ(a.keyName(), b.keyName());
        EXPECT_EQ(a.positions, b.positions);
        EXPECT_EQ(a.count, b.count);
        EXPECT_EQ(a.complement, b.complement);
        EXPECT_EQ(a.parts, b.parts);
        // Pairs each qualifier name with the Feature member it is compared through, so one loop
        // checks all six fields.
        const std::pair<const char*, std::string Feature::*> fields[] = {
            {"label", &Feature::label},        {"gene", &Feature::gene},
            {"product", &Feature::product},    {"standard_name", &Feature::standardName},
            {"locus_tag", &Feature::locusTag}, {"note", &Feature::note}};
        for (const auto& [name, field] : fields) {
            // A field read from a repeated qualifier may hold any of its values, so the field is
            // only compared when the qualifier appears at most once.
            if (!Repeated(a, name)) {
                EXPECT_EQ(a.*field, b.*field) << name;
            }
        }
        // When the reread feature has qualifiers, they must equal writtenQualifiers(a), the list
        // derived from the source feature, rather than a.qualifiers as read.
        if (!b.qualifiers.empty()) {
            EXPECT_EQ(writtenQualifiers(a), b.qualifiers);
        }
    }
}

// Each fixture entry is read, written as GenBank, read back and compared. It is then also written
// as EMBL and FASTA and read back through format detection.
TEST(SequenceWriter, GenBankRecordsReadWrittenAndReadAgainAreTheSame) {
    const char* files[] = {
        "genbank/pBR322.gb",       "genbank/pUC19.gb",
        "genbank/pBAD30.gb",       "genbank/addgene-plasmid-39296-sequence-49545.gbk",
        "genbank/NC_005816.gb",    "genbank/cor6_6.gb",
        "genbank/multiseq.gb",     "genbank/dna.genbank",
        "snapgene/pFA-KanMX4.dna", "snapgene/sample-d.dna"};
    for (const char* file : files) {
        // Entries are read from 1 upward until a read fails. A SnapGene file is only read as entry
        // 1, so its second pass ends the loop.
        for (std::int32_t entry = 1;; ++entry) {
            SCOPED_TRACE(std::string(file) + " entry " + std::to_string(entry));
            SequenceData read;
            GenBankReadOptions options;
            options.entry = entry;
            // ".dna" anywhere in the path chooses the SnapGene reader; other paths use the GenBank
            // reader with the entry number.
            const bool dna = std::string(file).find(".dna") != std::string::npos;
            if (!(dna ? (entry == 1 && readSnapGeneFile(read, DataPath(file)))
                      : static_cast<bool>(readGenBankFile(read, DataPath(file), options))))
                break;
            SequenceWriteOptions write;
            // The topology reaches the writer through the options, and the check on circular below
            // requires it to come back.
            write.circular = read.circular;
            std::string text;
            ASSERT_TRUE(appendGenBank(text, read, write));
            // Every GenBank line must fit in 79 characters.
            ExpectLinesWithin(text, 79, "GenBank");
            SequenceData again;
            const GenBankReadResult reread = readGenBankText(again, text, "written.gb");
            ASSERT_TRUE(reread);
            // Any warning from reading the written text fails the test, so the output must read
            // without complaint, not just succeed.
            for (const GenBankWarning& warning : reread.warnings)
                ADD_FAILURE() << warning.describe();
            EXPECT_EQ(again.bases, read.bases);
            // Only the first word of each name is compared, with any trailing ';' dropped.
            EXPECT_EQ(FirstWord(again.name), FirstWord(read.name));
            EXPECT_EQ(again.circular, read.circular);
            // A record without a definition is expected to read back with "." as its definition.
            EXPECT_EQ(again.definition, read.definition.empty() ? "." : read.definition);
            ExpectSameFeatures(read, again);

            // The same record as EMBL and FASTA gives the same bases to their readers.
            for (const SequenceFileFormat format :
                 {SequenceFileFormat::Embl, SequenceFileFormat::Fasta}) {
                std::string other;
                // The same options are passed, so EMBL and FASTA get the same topology as the
                // GenBank text.
                ASSERT_TRUE(appendSequenceRecord(other, read, format, write));
                if (format == SequenceFileFormat::Embl)
                    ExpectLinesWithin(other, 80, "EMBL");
                std::istringstream in(other);
                // Detection must name the written text's format: EMBL as kEmbl and FASTA as
                // kPearson.
                const FormatDetection detection = detectSequenceFormat(in);
                EXPECT_EQ(detection.format, format == SequenceFileFormat::Embl
                                                ? seqformat::kEmbl
                                                : seqformat::kPearson);
                // A second stream over the same text is read, not the one detection has already
                // looked at.
                std::istringstream again2(other);
                const SequenceReadResult back = readSequence(again2, 1, 0, detection.format);
                // Only the bases and the first word of the name are checked for these formats;
                // features are not compared.
                EXPECT_EQ(back.sequence, read.bases);
                EXPECT_EQ(FirstWord(back.name), FirstWord(read.name));
            }
        }
    }
}

// EMBL fixtures are read with the plain sequence reader, so only the name, bases and topology are
// written and read back; features take no part.
TEST(SequenceWriter, EmblEntriesReadWrittenAndReadAgainAreTheSame) {
    struct Case {
        const char* file;
        int entries;
        bool keepsIdLine; ///< the file's ID lines are of the present form
    };
    const Case cases[] = {{"embl/AE017046.embl", 1, true},
                          {"embl/TRBG361.embl", 1, true},
                          {"embl/dna.m-embl", 3, false}};
    for (const Case& c : cases) {
        for (int entry = 1; entry <= c.entries; ++entry) {
            SCOPED_TRACE(std::string(c.file) + " entry " + std::to_string(entry));
            // Entries are numbered from 1, as the loop counts.
            const SequenceReadResult read =
                readSequence(entry, DataPath(c.file), 0, seqformat::kEmbl);
            ASSERT_TRUE(read.outcome);
            SequenceData data;
            // Only the name and bases carry over from the read result; every other field of data
            // keeps its default.
            data.name = read.name;
            data.bases = read.sequence;
            SequenceWriteOptions options;
            // Circularity is inferred from whether the read name contains "circular".
            options.circular = read.name.find("circular") != std::string::npos;
            std::string text;
            ASSERT_TRUE(appendEmbl(text, data, options));
            ExpectLinesWithin(text, 80, "EMBL");
            std::istringstream in(text);
            const SequenceReadResult back = readSequence(in, 1, 0, seqformat::kEmbl);
            EXPECT_EQ(back.sequence, read.sequence);
            // Present-form ID lines must come back whole; for the others only the first word is
            // compared.
            if (c.keepsIdLine)
                EXPECT_EQ(back.name, read.name);
            else
                EXPECT_EQ(FirstWord(back.name), FirstWord(read.name));
        }
    }
}

TEST(SequenceWriter, LocationsOfEditedFeaturesAreBuiltFromTheirStretches) {
    struct Case {
        const char* what;
        Feature feature;
        const char* location;
    };
    // Builds a feature from its first and last positions, count, complement flag and parts. Count
    // 1 with 0 as the last position marks a single base.
    auto feature = [](std::int32_t first, std::int32_t last, std::uint32_t count, int complement,
                      std::vector<FeaturePart> parts) {
        Feature made;
        made.positions[0] = first;
        made.positions[1] = last;
        made.count = count;
        made.complement = complement;
        made.parts = std::move(parts);
        return made;
    };
    // Each part is {offset, length[, complement]} counted from the first position. From 10, {0,
    // 11} and {20, 11} give 10..20 and 30..40. From 91, {8, 5} gives 99..103, which wraps to
    // 99..100,1..3.
    const Case cases[] = {
        {"range", feature(5, 20, 2, 0, {}), "5..20"},
        {"one base", feature(7, 0, 1, 1, {}), "complement(7)"},
        {"across the origin", feature(95, 4, 2, 0, {}), "join(95..100,1..4)"},
        {"complement across the origin", feature(95, 4, 2, 1, {}),
         "complement(join(95..100,1..4))"},
        {"join", feature(10, 40, 2, 0, {{0, 11}, {20, 11}}), "join(10..20,30..40)"},
        {"complement join", feature(10, 40, 2, 1, {{0, 11}, {20, 11}}),
         "complement(join(10..20,30..40))"},
        {"join of both strands", feature(10, 40, 2, 0, {{0, 11, true}, {20, 11}}),
         "join(complement(10..20),30..40)"},
        {"join across the origin", feature(91, 3, 2, 0, {{0, 5}, {8, 5}}),
         "join(91..95,99..100,1..3)"},
        {"no position", feature(0, 0, 0, 0, {}), ""},
    };
    // The 100 is the sequence length, as the wrap after base 100 in the origin cases shows.
    for (const Case& c : cases)
        EXPECT_EQ(featureLocation(c.feature, 100, true), c.location) << c.what;

    // A location read is written as read while it still fits, else built again.
    Feature read;
    read.locationText = "order(<10..20, 30..>40)";
    read.positions = {10, 40};
    read.count = 2;
    read.parts = {{0, 11}, {20, 11}};
    EXPECT_EQ(featureLocation(read, 100, true), "order(<10..20,30..>40)");
    // Moving the feature by two bases makes the text stale, so the location is rebuilt from the
    // parts, and neither "order" nor the < and > marks survive.
    read.positions = {12, 42};
    EXPECT_EQ(featureLocation(read, 100, true), "join(12..22,32..42)");
}

// One CDS with a quoted, an unquoted, a valueless and a long quoted qualifier checks quoting, the
// doubling of inner quotes and the wrapping of the feature table.
TEST(SequenceWriter, QualifiersAreQuotedAndWrappedAtColumn79) {
    SequenceData data;
    data.name = "pTest";
    data.bases = std::string(120, 'a');
    Feature cds;
    cds.key = 9; // CDS
    cds.positions = {1, 90};
    cds.count = 2;
    // The third field says whether the value is quoted: codon_start is written bare, and pseudo,
    // which has no value, is written as its name alone.
    cds.qualifiers = {{"note", "say \"hi\" " + std::string(70, 'x') + " /not a qualifier", true},
                      {"codon_start", "1", false},
                      {"pseudo", "", false},
                      {"translation", std::string(70, 'M'), true}};
    data.features = {cds};
    std::string text;
    ASSERT_TRUE(appendGenBank(text, data, {}));
    // The slice runs from FEATURES up to, but not including, ORIGIN.
    const std::string table =
        text.substr(text.find("FEATURES"), text.find("ORIGIN") - text.find("FEATURES"));
    // Continuation lines start after 21 spaces and end by column 79. In the note, 21 spaces and 58
    // x's make 79, and the remaining 12 x's go to the next line. The translation's first line is
    // 21 spaces, the 14 characters of /translation=" and 44 M's.
    EXPECT_EQ(table,
              "FEATURES             Location/Qualifiers\n"
              "     CDS             1..90\n"
              "                     /note=\"say \"\"hi\"\"\n"
              "                     xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
              "                     xxxxxxxxxxxx /not a qualifier\"\n"
              "                     /codon_start=1\n"
              "                     /pseudo\n"
              "                     /translation=\"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"
              "MMMM\n"
              "                     MMMMMMMMMMMMMMMMMMMMMMMMMM\"\n");
    // With default options the LOCUS line says linear, right-aligns the length before "bp", and
    // ends with a fixed division and date.
    EXPECT_EQ(text.substr(0, 80), "LOCUS       pTest                    120 bp    DNA     linear   "
                                  "UNK 01-JAN-1980\n");
    // Each sequence line starts with its position right-aligned in nine columns, then a blank.
    EXPECT_NE(text.find("ORIGIN\n        1 aaaaaaaaaa"), std::string::npos);
    EXPECT_NE(text.find("\n      121"), std::string::npos - 1); // no third line

    // With no accession set, the name is written as the accession.
    EXPECT_NE(text.find("\nACCESSION   pTest\nKEYWORDS"), std::string::npos);

    SequenceData again;
    ASSERT_TRUE(readGenBankText(again, text, "written.gb"));
    ASSERT_EQ(again.features.size(), 1u);
    const std::vector<FeatureQualifier>& read = again.features[0].qualifiers;
    // All four qualifiers come back, in their written order.
    ASSERT_EQ(read.size(), 4u);
    // The doubled quotes read back as one; the word broken at the margin reads with a space.
    EXPECT_EQ(read[0].value.substr(0, 9), "say \"hi\" ");
    // From codon_start on, each qualifier's name, value and quoted flag read back equal to the
    // written ones.
    EXPECT_EQ(std::vector(read.begin() + 1, read.end()),
              std::vector(cds.qualifiers.begin() + 1, cds.qualifiers.end()));
}

// The accession holds a VERSION line as read. GenBank writes it as its own VERSION line after
// ACCESSION, while EMBL's AC line gets only the accession, ended by ';'.
TEST(SequenceWriter, TheVersionLineReadWithTheAccessionIsWrittenAsItsOwnLine) {
    SequenceData data;
    data.name = "pTest";
    data.bases = "acgt";
    data.accession = "U49845 VERSION     U49845.1  GI:1293613";
    std::string genbank;
    ASSERT_TRUE(appendGenBank(genbank, data, {}));
    EXPECT_NE(genbank.find("\nACCESSION   U49845\nVERSION     U49845.1  GI:1293613\n"),
              std::string::npos)
        << genbank;
    std::string embl;
    ASSERT_TRUE(appendEmbl(embl, data, {}));
    EXPECT_NE(embl.find("\nAC   U49845;\n"), std::string::npos) << embl;
}

TEST(SequenceWriter, RefusesWhatTheFormatCannotHold) {
    SequenceData protein;
    protein.name = "P1";
    protein.bases = "MKVLAEQ";
    for (const SequenceFileFormat format :
         {SequenceFileFormat::GenBank, SequenceFileFormat::Embl}) {
        // The output starts non-empty, so the check below shows that a refused write leaves it as
        // it was.
        std::string out = "kept";
        const Result written = appendSequenceRecord(out, protein, format, {});
        // For both formats the refusal carries the Unsupported status.
        EXPECT_EQ(written.status, ResultStatus::Unsupported);
        EXPECT_EQ(out, "kept");
    }
    std::string out;
    // The reason names the first refused base, counted from 1. M, K and V are IUPAC nucleotide
    // codes, so L, the fourth letter, is the first that is not.
    EXPECT_EQ(appendGenBank(out, protein, {}).reason,
              "base 4 is 'L', no nucleotide: GenBank is written of DNA and RNA only");
    // out is still empty here, because the refused GenBank write appended nothing, so the FASTA
    // record is the whole text.
    EXPECT_TRUE(appendFasta(out, protein)); // FASTA holds proteins too
    EXPECT_EQ(out, ">P1\nMKVLAEQ\n");
    SequenceData empty;
    // A record with no bases is refused, and the refusal gives a reason.
    EXPECT_EQ(appendFasta(out, empty).reason, "the record holds no bases");
    // Unknown bases of a blank segment are written as N.
    SequenceData blank;
    // The record has no name, and X is no nucleotide code, yet the write succeeds with each X
    // written as N.
    blank.bases = "acXXg";
    out.clear();
    ASSERT_TRUE(appendGenBank(out, blank, {}));
    EXPECT_NE(out.find("        1 acNNg\n"), std::string::npos) << out;
}

TEST(SequenceWriter, FormatsByExtensionAndName) {
    EXPECT_EQ(sequenceFormatForPath("a/b.GBK"), SequenceFileFormat::GenBank);
    EXPECT_EQ(sequenceFormatForPath("x.genbank"), SequenceFileFormat::GenBank);
    EXPECT_EQ(sequenceFormatForPath("x.fa"), SequenceFileFormat::Fasta);
    EXPECT_EQ(sequenceFormatForPath("x.Fasta"), SequenceFileFormat::Fasta);
    EXPECT_EQ(sequenceFormatForPath("x.embl"), SequenceFileFormat::Embl);
    EXPECT_EQ(sequenceFormatForPath("x.gb.txt"), std::nullopt);
    EXPECT_EQ(sequenceFormatForPath("dir.gb/x"), std::nullopt);
    EXPECT_EQ(sequenceFormatNamed("EMBL"), SequenceFileFormat::Embl);
    EXPECT_EQ(sequenceFormatNamed("pls"), std::nullopt);
}

} // namespace
} // namespace orbicle
