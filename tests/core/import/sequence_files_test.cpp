// Real sequence files of every readable format: detection, entry count and the bases of the
// first and last entries. The pBR322 files of many formats must all give the same sequence.
#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace orbicle {
namespace {

// One real sequence file and what detecting, listing and reading it must give; the format is the
// numeric code that detection must report and that the readers take back.
struct FileCase {
    const char* path;
    int format;
    // The entry count the listing must report; it is also the choice used to read the last entry.
    int entries;
    // Null means the reader names the entry after the path it was given, which the test compares
    // against.
    const char* firstName;
    int firstLength;
    // Names the entry's full sequence string only as far as its first and last ten characters, so
    // cases stay short.
    const char* firstBases; ///< the first ten characters of the first entry
    const char* lastBases;  ///< the last ten characters of the last entry
    // Differs from firstLength in multi-entry files, for example cor6_6 whose first entry has 513
    // bases and last has 497.
    int lastLength;
};

// ORBICLE_TEST_DATA is a build-time macro naming the data root; every case path is relative to its
// sequences folder.
std::string DataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

// Names are what the readers give: the GenBank LOCUS line from column 13, the EMBL ID line
// from column 6, a plain file's own path. dna.gcg keeps its '<' '>' note marks and their
// letters, as nothing in the format sets them apart from sequence symbols.
const FileCase kFiles[] = {
    {"genbank/pBAD30.gb", 2, 1, "pBAD30       4923 bp    DNA   circular", 4923, "gctagcggag",
     "tttgcccatg", 4923},
    {"genbank/addgene-plasmid-39296-sequence-49545.gbk", 2, 1,
     "pFA6a-kanMX6                3938 bp ds-DNA     circular SYN 12-MAY-2021", 3938, "gaacgcggcc",
     "tgacactata", 3938},
    {"genbank/NC_005816.gb", 2, 1,
     "NC_005816               9609 bp    DNA     circular BCT 21-JUL-2008", 9609, "tgtaacgaac",
     "ccgacccctg", 9609},
    {"genbank/cor6_6.gb", 2, 6, "ATCOR66M      513 bp    mRNA            PLN       02-MAR-1992",
     513, "aacaaaacac", "gaacaagtag", 497},
    {"genbank/pBR322.gb", 2, 1,
     "SYNPBR322               4361 bp    DNA     circular SYN 30-SEP-2008", 4361, "ttctcatgtt",
     "tcttcaagaa", 4361},
    {"genbank/pBR322-crlf.gb", 2, 1,
     "SYNPBR322               4361 bp    DNA     circular SYN 30-SEP-2008", 4361, "ttctcatgtt",
     "tcttcaagaa", 4361},
    {"genbank/pUC19.gb", 2, 1,
     "Exported                2686 bp ds-DNA     circular SYN 24-NOV-2013", 2686, "tcgcgcgttt",
     "ccctttcgtc", 2686},
    {"genbank/multiseq.gb", 2, 4, "sequence1                109 bp", 109, "ACTCCCCGTG",
     "TCTGCACACC", 150},
    {"genbank/dna.genbank", 2, 1, "GENBANK", 100, "ACGTACGTAC", "GTACGTACGT", 100},
    {"embl/AE017046.embl", 4, 1, "AE017046; SV 1; circular; genomic DNA; STD; PRO; 9609 BP.", 9609,
     "tgtaacgaac", "ccgacccctg", 9609},
    {"embl/TRBG361.embl", 4, 1, "X56734; SV 1; linear; mRNA; STD; PLN; 1859 BP.", 1859,
     "aaacaaacca", "aaaaaaaaaa", 1859},
    {"embl/dna.m-embl", 4, 3, "FASTAM1    standard; DNA; UNC; 120 BP.", 120, "ACGTACGTAC",
     "GTACGTACGT", 120},
    {"fasta/NC_005816.fna", 8, 1,
     "gi|45478711|ref|NC_005816.1| Yersinia pestis biovar Microtus str. 91001 plasmid pPCP1, "
     "complete sequence",
     9609, "TGTAACGAAC", "CCGACCCCTG", 9609},
    {"fasta/f002", 8, 3,
     "gi|1348912|gb|G26680|G26680 human STS STS_D11729.^Agi|1396336|gb|G27617|G27617 human STS "
     "SHGC-32648.",
     633, "CGGACCAGAC", "TTNNTTTTTT", 471},
    {"fasta/dna.m-fasta", 8, 3, "FASTAM1 F30001 FASTA FORMAT DNA SEQUENCE F30001", 120,
     "ACGTACGTAC", "GTACGTACGT", 120},
    {"ig/vpu_nucaligned.txt", 1, 9, "VPU_CONSENSUS", 294, "ATGc?tcatt", "----GACGAA", 294},
    {"ig/dna.ig", 1, 1, "IG", 100, "ACGTACGTAC", "GTACGTACGT", 100},
    {"ig/pBR322.ig", 1, 1, "SYNPBR322", 4361, "ttctcatgtt", "tcttcaagaa", 4361},
    {"nbrf/DMA_nuc.pir", 3, 4, "HLA:HLA00485", 786, "ATGGGTCATG", "TGCCTATTGG", 279},
    {"nbrf/dna.nbrf", 3, 1, "GENBANK", 100, "ACGTACGTAC", "GTACGTACGT", 100},
    {"nbrf/pBR322.nbrf", 3, 1, "SYNPBR322", 4361, "ttctcatgtt", "tcttcaagaa", 4361},
    {"pir/dna.codata", 14, 1, "CODATA", 100, "ACGTACGTAC", "GTACGTACGT", 100},
    {"pir/dna.m-codata", 14, 3, "CODATAM1", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"pir/pBR322.codata", 14, 1, "SYNPBR322", 4361, "ttctcatgtt", "tcttcaagaa", 4361},
    {"gcg/dna.gcg", 5, 1, "GCG", 219, "<acommento", "ourthnote>", 219},
    {"gcg/pBR322.gcg", 5, 1, "SYNPBR322", 4361, "ttctcatgtt", "tcttcaagaa", 4361},
    {"strider/dna.strider", 6, 1, " DNA sequence STRIDER, 100 bases", 100, "ACGTACGTAC",
     "GTACGTACGT", 100},
    {"strider/dna.m-strider", 6, 3, "STRIDERM1, 144 bases", 144, "ACGTACGTAC", "ACCCGGGTTT", 144},
    {"strider/pBR322.strider", 6, 1, "SYNPBR322, 4361 bases", 4361, "ttctcatgtt", "tcttcaagaa",
     4361},
    {"fitch/dna.fitch", 7, 3, "FASTAM1, 120 bases", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"fitch/pBR322.fitch", 7, 1, "SYNPBR322, 4361 bases", 4361, "ttctcatgtt", "tcttcaagaa", 4361},
    {"msf/dna.msf", 15, 3, "MSFM1", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"msf/W_prot.msf", 15, 11, "W*01:01:01:01", 99, "GLTPFNGYTA", "KDSHDPPPHL", 99},
    {"nexus/test_Nexus_input.nex", 17, 9, "t1", 48, "A-C-G-Tc-g", "ccccccNc-c", 48},
    {"nexus/dna.nexus", 17, 3, "MSFM1", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"phylip-sequential/dna.phylip3", 11, 3, "MSFM1", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"phylip-sequential/reference_dna.phy", 12, 6, "Archaeopt", 13, "CGATGCTTAC", "AGCCAATCAC", 13},
    {"phylip-interleaved/dna.phylip", 12, 3, "MSFM1", 120, "ACGTACGTAC", "GTACGTACGT", 120},
    {"phylip-interleaved/reference_dna2.phy", 12, 6, "Archaeopt", 39, "CGATGCTTAC", "AGCCAATCAC",
     39},
    {"plain/dna.text", 13, 1, nullptr, 100, "ACGTACGTAC", "GTACGTACGT", 100},
    {"plain/pBR322.txt", 13, 1, nullptr, 4361, "ttctcatgtt", "tcttcaagaa", 4361},
};

// Runs the same checks once for each row of kFiles.
class SequenceFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(SequenceFileTest, DetectsListsAndReadsFirstAndLastEntry) {
    const FileCase& c = GetParam();
    const std::string path = DataPath(c.path);
    const FormatDetection detection = detectSequenceFormat(path);
    ASSERT_TRUE(detection.outcome);
    EXPECT_EQ(detection.format, c.format);
    // None of these files has leading lines before its format begins, unlike a mail header.
    EXPECT_EQ(detection.skipLines, 0);

    // The listing gets the file's known format and no skipped lines, so it does not rely on
    // detection being right.
    const SequenceListing listing = listSequences(path, 0, c.format);
    EXPECT_TRUE(listing.outcome);
    EXPECT_EQ(listing.entryCount, c.entries);

    // Choice is one-based: 1 reads the first entry.
    const SequenceReadResult first = readSequence(1, path, 0, c.format);
    EXPECT_TRUE(first.outcome);
    // Plain files have no name line, so their expected name is the full path built above.
    EXPECT_EQ(first.name, c.firstName ? std::string(c.firstName) : path);
    EXPECT_EQ(first.length, c.firstLength);
    // If the sequence were shorter than ten, substr would return fewer characters and the
    // comparison would fail rather than throw.
    EXPECT_EQ(first.sequence.substr(0, 10), c.firstBases);

    const SequenceReadResult last = readSequence(c.entries, path, 0, c.format);
    EXPECT_TRUE(last.outcome);
    EXPECT_EQ(last.length, c.lastLength);
    // Without this guard size() - 10 would wrap around on a short sequence and substr would throw.
    ASSERT_GE(last.sequence.size(), 10u);
    EXPECT_EQ(last.sequence.substr(last.sequence.size() - 10), c.lastBases);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_':
// "genbank/pBR322.gb" gives "genbank_pBR322_gb".
INSTANTIATE_TEST_SUITE_P(RealFiles, SequenceFileTest, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<FileCase>& param) {
                             std::string name = param.param.path;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The same plasmid stored in nine formats must give identical bases, CRLF line ends included.
TEST(SequenceFiles, PBR322ReadsTheSameInEveryFormat) {
    const char* paths[] = {"genbank/pBR322.gb",      "genbank/pBR322-crlf.gb", "ig/pBR322.ig",
                           "nbrf/pBR322.nbrf",       "pir/pBR322.codata",      "gcg/pBR322.gcg",
                           "strider/pBR322.strider", "fitch/pBR322.fitch",     "plain/pBR322.txt"};
    // Format 2 is the GenBank code used for the .gb rows of kFiles; its 4361 bases are the
    // reference for the rest.
    const std::string reference = readSequence(1, DataPath(paths[0]), 0, 2).sequence;
    ASSERT_EQ(reference.size(), 4361u);
    for (const char* relative : paths) {
        const std::string path = DataPath(relative);
        const FormatDetection detection = detectSequenceFormat(path);
        // Each file is read with its own detected format, so this also checks detection; the
        // stream suffix names the file that differs.
        EXPECT_EQ(readSequence(1, path, 0, detection.format).sequence, reference) << relative;
    }
}

TEST(SequenceFiles, TheListingHoldsOneNameLinePerEntry) {
    const SequenceListing listing = listSequences(DataPath("nbrf/DMA_nuc.pir"), 0, 3);
    // Every entry adds its name line followed by a newline, including the last one.
    EXPECT_EQ(listing.text, "HLA:HLA00485\nHLA:HLA00486\nHLA:HLA00487\nHLA:HLA00488\n");
    const SequenceListing msf = listSequences(DataPath("msf/dna.msf"), 0, 15);
    // MSF keeps the whole name line, Len, Check and Weight included, not just the name.
    EXPECT_EQ(msf.text.substr(0, msf.text.find('\n')),
              "MSFM1          Len:   120  Check:  8587  Weight:  1.00");
}

// Both ASN.1 files must be detected as unknown, and reading with that format must fail with no
// bases and length 0.
TEST(SequenceFiles, AsnFragmentsAreUnknownAndRefused) {
    for (const char* relative : {"asn1/dna.asn1", "asn1/pBR322.asn1"}) {
        const std::string path = DataPath(relative);
        const FormatDetection detection = detectSequenceFormat(path);
        EXPECT_EQ(detection.format, seqformat::kUnknown) << relative;
        const SequenceReadResult read = readSequence(1, path, 0, detection.format);
        EXPECT_EQ(sequenceErrorCode(read.outcome), seqerror::kUnreadableFormat);
        EXPECT_FALSE(read.hasSequence);
        EXPECT_EQ(read.length, 0);
    }
}

// The second taxon comes back with spaces in its name, and its gaps and lower-case letters are
// kept as written.
TEST(SequenceFiles, NexusQuotedTaxaMatchTheirUnderscoredSpelling) {
    const std::string path = DataPath("nexus/test_Nexus_input.nex");
    const SequenceReadResult second = readSequence(2, path, 0, 17);
    EXPECT_EQ(second.name, "t2 the name");
    EXPECT_EQ(second.sequence, "A-C-GcTc-gtg-----tct-t-t----acac-gtg-----tct-t-t");
}

} // namespace
} // namespace orbicle
