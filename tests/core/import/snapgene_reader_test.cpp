// The SnapGene reader: the two real files against the features Biopython lists for them, a
// table of truncated and corrupt files with the packet and offset each is refused at, and the
// reader behind detection, listing and the record reader.
#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"
#include "core/import/snapgene_reader.h"
#include "core/model/file_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbicle {
namespace {

// Uses the same fixture path rule: the relative name goes after ORBICLE_TEST_DATA and
// "/sequences/".
std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

// Holds one expected feature: its key name, label and strand, and its ranges as {first, length}
// with a 1-based first position. On 3941 bases, {3925, 19} covers 3925..3941 and 1..2.
struct ExpectedFeature {
    const char* key;
    const char* label;
    bool complement;
    std::vector<FeatureRange> ranges;
};

// Features are compared in order, so the reader must keep the file's feature order.
void ExpectFeatures(const SequenceData& data, const std::vector<ExpectedFeature>& expected) {
    // A size mismatch returns from the helper before any indexing.
    ASSERT_EQ(data.features.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Feature& feature = data.features[i];
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(feature.keyName(), expected[i].key);
        EXPECT_EQ(feature.label, expected[i].label);
        EXPECT_EQ(feature.complement != 0, expected[i].complement);
        // The strand is the feature's (checked above); the stretches are compared by place.
        std::vector<FeatureRange> ranges = feature.ranges(data.length());
        for (FeatureRange& range : ranges)
            range.complement = false;
        EXPECT_EQ(ranges, expected[i].ranges);
    }
}

// Biopython 1.80 reads the same locations (0-based there), strands and labels. Stretches that
// abut (across the origin, or AmpR's signal sequence) make one range of the feature.
TEST(SnapGeneReader, ReadsTheCircularPlasmidAsItsFeaturesDescribe) {
    // The reader must give the length, first bases, topology, name, definition and all nine
    // features, with no warnings.
    SequenceData data;
    const GenBankReadResult read = readSnapGeneFile(data, DataPath("snapgene/pFA-KanMX4.dna"));
    ASSERT_TRUE(read) << read.outcome.description();
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(data.length(), 3941);
    EXPECT_EQ(data.bases.substr(0, 10), "GAACGCGGCC");
    EXPECT_TRUE(data.circular);
    EXPECT_EQ(data.name, "pFA6-kanMX4");
    EXPECT_EQ(data.definition, "Plasmid carrying the kanMX selector module conferring kanamycin "
                               "resistance. Also known as pFA6a-kanMX4.");
    // AmpR's two abutting stretches, 2614..3405 and 3406..3474, make one range {2614, 861}, that
    // is 792 plus 69 bases.
    ExpectFeatures(data, {{"promoter", "SP6 promoter", false, {{3925, 19}}},
                          {"promoter", "T7 promoter", true, {{1579, 19}}},
                          {"promoter", "AmpR promoter", true, {{3475, 105}}},
                          {"terminator", "TEF terminator", false, {{1274, 198}}},
                          {"promoter", "TEF promoter", false, {{115, 344}}},
                          {"rep_origin", "ori", true, {{1855, 589}}},
                          {"CDS", "KanR", false, {{459, 810}}},
                          {"CDS", "AmpR", true, {{2614, 861}}},
                          {"gene", "kanMX", false, {{115, 1357}}}});
    // Index 7 is AmpR in the list above; its location text keeps both stretches.
    const Feature& ampR = data.features[7];
    EXPECT_EQ(ampR.locationText, "complement(join(2614..3405,3406..3474))");
    EXPECT_EQ(ampR.product, "\xCE\xB2-lactamase"); // HTML markup removed
    EXPECT_EQ(ampR.gene, "bla");
    EXPECT_EQ(data.features[6].gene, "aph(3')-Ia");
    // KanR's fourth qualifier is transl_table, unquoted.
    EXPECT_EQ(data.features[6].qualifiers[3], (FeatureQualifier{"transl_table", "1", false}));
    // The SP6 promoter runs across the origin of the 3941-base circle.
    EXPECT_EQ(data.features[0].locationText, "join(3925..3941,1..2)");
    EXPECT_EQ(data.features[0].note, "promoter for bacteriophage SP6 RNA polymerase");
}

TEST(SnapGeneReader, ReadsTheLinearSampleWithItsOwnLabels) {
    // In this linear record the name falls back to the file name without its extension, and
    // sourceFile keeps the path as given.
    SequenceData data;
    const std::string path = DataPath("snapgene/sample-d.dna");
    const GenBankReadResult read = readSnapGeneFile(data, path);
    ASSERT_TRUE(read) << read.outcome.description();
    EXPECT_EQ(data.length(), 1000);
    EXPECT_FALSE(data.circular);
    EXPECT_EQ(data.name, "sample-d"); // no custom map label: the file's name
    EXPECT_EQ(data.definition, "Sample Sequence D");
    EXPECT_EQ(data.sourceFile, path);
    // FeatureD's own /label wins over its name, as Biopython has it.
    ExpectFeatures(data, {{"misc_binding", "FeatureB", false, {{500, 201}}},
                          {"promoter", "FeatureA", false, {{50, 101}}},
                          {"misc_feature", "FeatureC", false, {{701, 20}}},
                          {"misc_feature", "SampleFeatureD", false, {{721, 20}}}});
    // Every value is kept in order, the repeated /note too.
    const std::vector<FeatureQualifier> expectedC = {
        {"label", "FeatureC", true},
        {"note", "Sample feature C, with explicit label", true},
        {"note", "Another note for sample feature C", true}};
    // The qualifier list holds both notes in order, while the note field holds the first.
    EXPECT_EQ(data.features[2].qualifiers, expectedC);
    EXPECT_EQ(data.features[2].note, "Sample feature C, with explicit label");
}

// Builds a packet from a type byte, the data size as four bytes with the most significant first,
// and then the data. A 3-byte payload gets the size bytes 00 00 00 03, so its header is 5 bytes.
std::string Packet(unsigned char type, const std::string& data) {
    std::string packet(1, static_cast<char>(type));
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        packet.push_back(static_cast<char>((size >> shift) & 0xFF));
    return packet + data;
}

// Builds the cookie packet, type 0x09 with 14 bytes of data (19 bytes in all). The kind byte
// follows the nine bytes of "SnapGene" and its NUL, and kind 2 is refused as holding no DNA.
std::string Cookie(char kind = 1) {
    return Packet(0x09, std::string("SnapGene\0", 9) + kind + std::string("\0\x0e\0\x10", 4));
}

// Builds a type 0x00 packet: a flags byte, then the bases. Flags 0 makes the record linear, and
// the default 1 lets a feature range cross the origin, as "19-2" does below.
std::string Dna(const std::string& bases, char flags = 1) {
    return Packet(0x00, flags + bases);
}

// Builds a type 0x0A packet: the given Feature elements wrapped in an XML declaration and a
// Features element.
std::string Features(const std::string& inner) {
    return Packet(0x0A, "<?xml version=\"1.0\"?><Features>" + inner + "</Features>");
}

TEST(SnapGeneReader, ReadsSegmentsPrimersAndSkipsUnknownPacketsWithANote) {
    // Twenty bases, a feature with a gap segment, a feature crossing the origin, an unknown
    // packet, and a primer with two binding sites at the same place.
    const std::string file =
        Cookie() + Dna("ACGTACGTACGTACGTACGT") +
        Features("<Feature name=\"f\" type=\"CDS\" directionality=\"2\">"
                 "<Segment range=\"2-4\"/><Segment range=\"5-6\" type=\"gap\"/>"
                 "<Segment range=\"7-9\"/></Feature>"
                 "<Feature name=\"w\"><Segment range=\"19-2\"/></Feature>") +
        Packet(0x7F, "xyz") +
        Packet(0x05, "<Primers><Primer name=\"p1\"><BindingSite location=\"3-10\" "
                     "boundStrand=\"1\"/><BindingSite location=\"3-10\" boundStrand=\"1\" "
                     "simplified=\"1\"/></Primer></Primers>");
    SequenceData data;
    // Reading from memory, the record name comes from the path given, so "dir/x.dna" gives "x".
    const GenBankReadResult read = readSnapGeneData(data, file, "dir/x.dna");
    ASSERT_TRUE(read) << read.outcome.description();
    // Only the unknown type 0x7F packet warns, and the reader goes on past it.
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0].describe(),
              "packet of type 127 at byte 278 (3 bytes) is unknown and was skipped");
    EXPECT_EQ(data.name, "x");
    // The gap segment 5-6 is dropped, leaving {2, 3} and {7, 3}, and directionality 2 reads as
    // complement. On 20 bases, 19-2 covers 19, 20, 1 and 2, so {19, 4}. The primer's two binding
    // sites give a single primer_bind feature on the complement strand.
    ExpectFeatures(data, {{"CDS", "f", true, {{2, 3}, {7, 3}}},
                          {"misc_feature", "w", false, {{19, 4}}},
                          {"primer_bind", "p1", true, {{3, 8}}}});
}

// Each case gives the bytes, the status, the byte offset reported for the failure and the exact
// reason.
TEST(SnapGeneReader, RefusesTruncatedAndCorruptFilesNamingPacketAndOffset) {
    struct Case {
        std::string bytes;
        ResultStatus status;
        std::uint64_t offset;
        const char* reason;
    };
    // The cookie is 19 bytes and the linear DNA packet 16 (a 5-byte header, a flags byte and 10
    // bases), so later packets start at byte 35.
    const std::string header = Cookie();
    const std::string dna = Dna("ACGTACGTAC", 0); // linear, 10 bases
    const std::string at = std::to_string(header.size() + dna.size());
    // The 12 cookie bytes leave 7 of its 14 data bytes. The '1' in "AC1T" lies at 19 + 5 + 1 + 2 =
    // 27, byte 3 of the sequence. The 10 DNA bytes leave 5 of its 11 data bytes. XML faults add
    // the 5-byte header and the place in the XML, as in 35 + 5 + 19.
    const Case cases[] = {
        {"", ResultStatus::UnexpectedEnd, 0, "the file is empty"},
        {header.substr(0, 3), ResultStatus::UnexpectedEnd, 0,
         "the header of the packet at byte 0 is cut short"},
        {header.substr(0, 12), ResultStatus::UnexpectedEnd, 0,
         "cookie packet at byte 0 declares 14 bytes of data; 7 remain"},
        {dna + header, ResultStatus::BadContent, 0,
         "not a SnapGene file: it starts with no cookie"},
        {Cookie(2) + dna, ResultStatus::Unsupported, 0, "the file holds no DNA (sequence kind 2)"},
        {header, ResultStatus::BadContent, 0, "the file holds no DNA packet"},
        {header + dna + dna, ResultStatus::BadContent, 35,
         "DNA packet at byte 35: the file holds a second DNA packet"},
        {header + Dna("AC1T"), ResultStatus::BadContent, 27,
         "DNA packet at byte 19: byte 3 of the sequence is no base"},
        {header + dna.substr(0, 10), ResultStatus::UnexpectedEnd, 19,
         "DNA packet at byte 19 declares 11 bytes of data; 5 remain"},
        {header + dna + Features("<Feature><Segment range=\"5-11\"/></Feature>"),
         ResultStatus::BadContent, std::stoull(at),
         "features packet at byte 35: range \"5-11\" lies outside the 10 bases"},
        {header + dna + Features("<Feature><Segment range=\"9-2\"/></Feature>"),
         ResultStatus::BadContent, std::stoull(at),
         "features packet at byte 35: range \"9-2\" runs across the origin of a linear sequence"},
        {header + dna + Features("<Feature><Segment range=\"x-2\"/></Feature>"),
         ResultStatus::BadContent, std::stoull(at),
         "features packet at byte 35: range \"x-2\" is not first-last"},
        {header + dna + Features("<Feature type=\"CDS\"/>"), ResultStatus::BadContent,
         std::stoull(at), "features packet at byte 35: feature \"CDS\" has no segment"},
        {header + dna +
             Features("<Feature directionality=\"7\"><Segment range=\"1-2\"/></Feature>"),
         ResultStatus::BadContent, std::stoull(at),
         "features packet at byte 35: directionality \"7\" is none of 0 to 3"},
        {header + dna + Packet(0x0A, "<Features><Feature></Features>"), ResultStatus::BadContent,
         std::stoull(at) + 5 + 19,
         "features packet at byte 35: end tag Features does not match start tag Feature at byte "
         "19 of its XML"},
        {header + dna + Packet(0x06, "<Notes>"), ResultStatus::BadContent, std::stoull(at) + 5 + 7,
         "notes packet at byte 35: the text ends inside element Notes at byte 7 of its XML"},
        {header + dna + Packet(0x05, "<Primers><Primer><BindingSite/></Primer></Primers>"),
         ResultStatus::BadContent, std::stoull(at),
         "primers packet at byte 35: a binding site has no location"},
    };
    for (const Case& c : cases) {
        SequenceData data;
        // The record starts non-empty, to show that a refused file leaves its bases cleared.
        data.bases = "kept?";
        const GenBankReadResult read = readSnapGeneData(data, c.bytes, "mem.dna");
        EXPECT_EQ(read.outcome.status, c.status) << c.reason;
        // value_or(999) makes a missing offset fail every case, since no case expects 999.
        EXPECT_EQ(read.outcome.offset.value_or(999), c.offset) << c.reason;
        EXPECT_EQ(read.outcome.reason, c.reason);
        EXPECT_TRUE(data.bases.empty()) << c.reason;
    }
}

// Cuts the real file after 1, 98, 195 and so on bytes. Each cut must be reported as an unexpected
// end, not as bad content or as success.
TEST(SnapGeneReader, RefusesEveryTruncationOfARealFile) {
    std::string bytes;
    ASSERT_TRUE(readWholeFile(DataPath("snapgene/sample-d.dna"), bytes));
    for (std::size_t size = 1; size < bytes.size(); size += 97) {
        SequenceData data;
        const GenBankReadResult read = readSnapGeneData(data, bytes.substr(0, size), "cut.dna");
        EXPECT_EQ(read.outcome.status, ResultStatus::UnexpectedEnd) << size;
    }
}

// The SnapGene format must work through the shared entry points: detection from the path, naming,
// listing, plain sequence reading and the feature record reader.
TEST(SnapGeneReader, IsDetectedListedAndReadLikeEveryOtherFormat) {
    const std::string path = DataPath("snapgene/pFA-KanMX4.dna");
    const FormatDetection detection = detectSequenceFormat(path);
    ASSERT_TRUE(detection.outcome);
    EXPECT_EQ(detection.format, seqformat::kSnapGene);
    EXPECT_EQ(sequenceFormatName(detection.format), "SnapGene");
    // carriesFeatures must count SnapGene among the formats with features.
    EXPECT_TRUE(carriesFeatures(detection.format));
    const SequenceListing listing = listSequences(path, 0, detection.format);
    EXPECT_EQ(listing.entryCount, 1) << listing.outcome.description();
    EXPECT_EQ(listing.text, "pFA6-kanMX4\n");
    const SequenceReadResult read = readSequence(1, path, 0, detection.format);
    EXPECT_EQ(read.length, 3941);
    // These are the last ten of the 3941 bases, from index 3931.
    EXPECT_EQ(read.sequence.substr(3931), "TGACACTATA");

    SequenceData data;
    EXPECT_TRUE(readFeatureRecordFile(data, path));
    EXPECT_EQ(data.features.size(), 9u);
    // The file holds one entry, so a request for entry 2 is refused with a reason that gives the
    // count.
    GenBankReadOptions second;
    second.entry = 2;
    EXPECT_EQ(readFeatureRecordFile(data, path, second).outcome.reason,
              "no entry 2 (the file holds 1)");
}

} // namespace
} // namespace orbicle
