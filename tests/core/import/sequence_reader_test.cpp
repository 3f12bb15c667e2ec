// Readers on small hand-made texts: entry selection, names, what is kept, the error codes and
// hostile input (long lines, NUL bytes, truncated records).
#include "core/import/format_detector.h"
#include "core/import/line_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orbicle {
namespace {

// The stream overload takes choice, skip count and format in a different order from the path
// overload; "file.seq" is the name plain entries get.
SequenceReadResult Read(const std::string& text, int choice, int format, int skipLines = 0) {
    std::istringstream in(text);
    return readSequence(in, choice, skipLines, format, "file.seq");
}

// Listing always starts at the first line, with nothing skipped.
SequenceListing List(const std::string& text, int format) {
    std::istringstream in(text);
    return listSequences(in, 0, format, "file.seq");
}

struct ReadCase {
    const char* what;
    std::string text;
    int format;
    int choice;
    // Reading stops once the chosen entry is found, so this usually equals choice; gcg with choice
    // 3 counts 1, olsen and nexus interleave=no with choice 1 count 2.
    int entries; ///< counted when reading `choice`
    const char* name;
    const char* sequence;
};

// The second entry has a FEATURES line before ORIGIN and the symbols '-', '.' and '*', which must
// be kept.
const std::string kTwoGenBank = "LOCUS       FIRST 8 bp\nORIGIN\n        1 acgt acgt\n//\n"
                                "LOCUS       SECOND 6 bp\nFEATURES\nORIGIN\n        1 gg-.*c\n//\n";

// Each row gives input text, format and choice plus the expected entry count, name and sequence.
const ReadCase kReads[] = {
    {"genbank first entry", kTwoGenBank, seqformat::kGenBank, 1, 1, "FIRST 8 bp", "acgtacgt"},
    {"genbank second entry keeps symbols", kTwoGenBank, seqformat::kGenBank, 2, 2, "SECOND 6 bp",
     "gg-.*c"},
    {"caret genbank", "LOCUS       C\n^^\nacgt\n// x\n", seqformat::kCaretGenBank, 1, 1, "C",
     "acgt"},
    {"nbrf skips the description line", ">DL;one\nACGT description\nAC GT\nTT*\n>DL;two\nx\nGG*\n",
     seqformat::kNbrf, 2, 2, "two", "GG"},
    {"nbrf entry ended by the next header", ">DL;one\ndesc\nACGT\n>DL;two\ndesc\nGG*\n",
     seqformat::kNbrf, 1, 1, "one", "ACGT"},
    {"embl", "ID   E1\nXX\nSQ   Sequence 4 BP;\n     acgt 4\n//\nID   E2\nSQ   x\n tt\n//\n",
     seqformat::kEmbl, 2, 2, "E2", "tt"},
    {"pearson", ">one first\nAC\nGT\n>two\nTT\n", seqformat::kPearson, 1, 1, "one first", "ACGT"},
    {"zuker", "(x)\n  10  zname\nACGT\n(y)\n  4   other\nGG\n", seqformat::kZuker, 2, 2, "other",
     "GG"},
    {"ig with terminator digit", ";c\nIG1\nACGT\nAC1\n;c\nIG2\nGGGG2\n",
     seqformat::kIntelliGenetics, 2, 2, "IG2", "GGGG"},
    {"ig control characters before the name", ";c\n\x01\x02NAME\nACGT1\n",
     seqformat::kIntelliGenetics, 1, 1, "  NAME", "ACGT"},
    {"gcg any choice reads the one entry", "title\nG  Length: 4  Check: 1 ..\n 1 ACGT\n",
     seqformat::kGcg, 3, 1, "G", "ACGT"},
    {"strider", "; ### from DNA Strider\n; DNA sequence  S1, 4 bases\nACGT\n//\n",
     seqformat::kStrider, 1, 1, "S1, 4 bases", "ACGT"},
    {"fitch", "F1\n ACG TAC\nF2\n GGG\n", seqformat::kFitch, 2, 2, "F2", "GGG"},
    {"plain is named after the file", "\n\nACGT\nAC GT 12\n", seqformat::kPlain, 1, 1, "file.seq",
     "ACGTACGT"},
    {"pir",
     "ENTRY           P1\nTITLE x\nSEQUENCE\n 5 ACGTA\n///\nENTRY           P2\nSEQUENCE\n "
     "GG\n///\n",
     seqformat::kPir, 2, 2, "P2", "GG"},
    {"msf",
     " x MSF: 8 Type: N Check: 1 ..\n Name: m1 Len: 8\n Name: m2 Len: 8\n//\n"
     "  m1 ACGT ACGT\n  m2 GGGG ....\n  m10 TTTT\n",
     seqformat::kMsf, 2, 2, "m2", "GGGG...."},
    {"olsen digits and spaces",
     "  1 ( alpha one): x\n  2 ( beta): y\nidentity:   Data: z\n"
     "   1 x    alpha one 12 a c xx\n",
     seqformat::kOlsen, 1, 2, " alpha_one : x", ".!@.a.c.xx"},
    {"phylip sequential", "2 6\nAlpha     ACG\n          TAC\nBeta      GGG\n          GGG\n",
     seqformat::kPhylipSequential, 2, 2, "Beta", "GGGGGG"},
    {"phylip sequential ends an entry that fills its length on one line",
     "2 3\nAlpha     ACG\nBeta      GGG\n", seqformat::kPhylipSequential, 1, 1, "Alpha", "ACG"},
    {"phylip interleaved", "2 6\nAlpha     ACG\nBeta      GGG\n\nTAC\nTTT\n",
     seqformat::kPhylipInterleaved, 2, 2, "Beta", "GGGTTT"},
    {"nexus sequential",
     "#NEXUS\nbegin data; dimensions ntax=2 nchar=6;\nmatrix\nA1 ACG\nTAC\n"
     "B2 GGGGGG\n;\nend;\n",
     seqformat::kNexus, 2, 2, "B2", "GGGGGG"},
    {"nexus interleave=no is sequential",
     "#NEXUS\ndimensions ntax=2 nchar=4;\nformat interleave=no;\nmatrix\nA1 AC\nGT\nB2 GGGG;\n",
     seqformat::kNexus, 1, 2, "A1", "ACGT"},
    {"nexus interleaved with match characters",
     "#NEXUS\ndimensions ntax=2 nchar=8;\nformat interleave matchchar=.;\nmatrix\n"
     "[comment line]\nA1 ACGT\nB2 ..G.\n\nA1 TTTT\nB2 .A..\n;\n",
     seqformat::kNexus, 2, 2, "B2", "ACGTTATT"},
    {"genbank entry ends only at a line starting with //",
     "LOCUS       A\nORIGIN\n        1 acgt\n        5 gg//cc\n//\n", seqformat::kGenBank, 1, 1,
     "A", "acgtgg//cc"},
};

TEST(SequenceReader, ReadsTheChosenEntryOfEachFormat) {
    for (const ReadCase& c : kReads) {
        const SequenceReadResult result = Read(c.text, c.choice, c.format);
        EXPECT_TRUE(result.outcome) << c.what << ": " << result.outcome.description();
        EXPECT_EQ(result.entryCount, c.entries) << c.what;
        EXPECT_EQ(result.name, c.name) << c.what;
        EXPECT_EQ(result.sequence, c.sequence) << c.what;
        // Length counts every kept symbol, so "gg-.*c" gives 6, punctuation included.
        EXPECT_EQ(result.length, static_cast<int>(std::string(c.sequence).size())) << c.what;
    }
}

TEST(SequenceReader, ListsEveryEntryOfEachFormat) {
    EXPECT_EQ(List(kTwoGenBank, seqformat::kGenBank).text, "FIRST 8 bp\nSECOND 6 bp\n");
    // Indexes 16 and 22 pick the olsen and interleaved nexus rows of kReads, so reordering that
    // table breaks this test.
    const SequenceListing olsen = List(kReads[16].text, seqformat::kOlsen);
    EXPECT_EQ(olsen.entryCount, 2);
    // Listed olsen names drop the leading space and underscore that the read name " alpha_one : x"
    // carries.
    EXPECT_EQ(olsen.text, "alpha one : x\nbeta : y\n");
    const SequenceListing nexus = List(kReads[22].text, seqformat::kNexus);
    EXPECT_EQ(nexus.text, "A1\nB2\n");
    EXPECT_EQ(nexus.entryCount, 2);
}

// Zero and negative choices fall back to the first entry instead of failing.
TEST(SequenceReader, ChoiceBelowOneReadsTheFirstEntry) {
    EXPECT_EQ(Read(kTwoGenBank, 0, seqformat::kGenBank).sequence, "acgtacgt");
    EXPECT_EQ(Read(kTwoGenBank, -5, seqformat::kGenBank).sequence, "acgtacgt");
}

TEST(SequenceReader, FailuresGiveTheirCauseAndCode) {
    struct Case {
        const char* what;
        SequenceReadResult read;
        std::int16_t code;
        const char* description;
    };
    const Case cases[] = {
        {"ASN.1", Read(kTwoGenBank, 1, seqformat::kAsn1), seqerror::kUnreadableFormat,
         "format 16 cannot be read"},
        {"blank lines", Read("\n   \n\n", 1, seqformat::kPlain), seqerror::kNoData,
         "the file holds no data at byte 6"},
        {"no file", readSequence(1, "/nonexistent/x.seq", 0, seqformat::kPlain),
         seqerror::kCannotOpen, "/nonexistent/x.seq: No such file or directory"},
        {"NEXUS without matrix", Read("#NEXUS\nbegin data;\nend;\n", 1, seqformat::kNexus),
         seqerror::kNoData, "the file holds no \"matrix\" line at byte 24"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sequenceErrorCode(c.read.outcome), c.code) << c.what;
        EXPECT_EQ(c.read.outcome.description(), c.description) << c.what;
        // No failure counts any entries.
        EXPECT_EQ(c.read.entryCount, 0) << c.what;
    }
    EXPECT_FALSE(cases[0].read.hasSequence);
    // These format numbers yield an Unsupported status rather than one of the sequence error
    // codes.
    for (int format : {0, 18, 21, 51, -1})
        EXPECT_EQ(Read(kTwoGenBank, 1, format).outcome.status, ResultStatus::Unsupported) << format;
}

TEST(SequenceReader, MailHeaderLinesAreSkipped) {
    const std::string text = "From x\nSubject: ACGT\n\n>seq\nGGCC\n";
    std::istringstream in(text);
    const FormatDetection detection = detectSequenceFormat(in);
    // The skip count from detection is passed on, so the reader starts past the mail header lines
    // and only reads the Pearson entry.
    const SequenceReadResult result = Read(text, 1, detection.format, detection.skipLines);
    EXPECT_EQ(result.name, "seq");
    EXPECT_EQ(result.sequence, "GGCC");
}

// LF, CRLF, bare CR and a missing final line end must all split into the same lines.
TEST(SequenceReader, LineEndsOfEveryPlatformReadAlike) {
    const std::string lf = ">a\nAC\nGT\n>b\nTT\n";
    for (const std::string& text :
         {lf, std::string(">a\r\nAC\r\nGT\r\n>b\r\nTT\r\n"), std::string(">a\rAC\rGT\r>b\rTT\r"),
          std::string(">a\nAC\nGT\n>b\nTT")}) {
        EXPECT_EQ(Read(text, 1, seqformat::kPearson).sequence, "ACGT");
        EXPECT_EQ(Read(text, 2, seqformat::kPearson).sequence, "TT");
        EXPECT_EQ(List(text, seqformat::kPearson).text, "a\nb\n");
    }
}

// The final line is still read when no line end follows it, in both PHYLIP and GenBank.
TEST(SequenceReader, LastLineWithoutLineEndIsRead) {
    EXPECT_EQ(Read("2 3\nAlpha     ACG\nBeta      GGG", 2, seqformat::kPhylipSequential).sequence,
              "GGG");
    EXPECT_EQ(Read("LOCUS       X\nORIGIN\n        1 acgt", 1, seqformat::kGenBank).sequence,
              "acgt");
}

TEST(SequenceReader, AVeryLongLineIsReadWholeAndNeverStartsAnEntry) {
    // Past the line piece size a '>' is part of the line, not a new header.
    std::string bases(LineReader::kMaxPiece + 10, 'A');
    // The '>' sits at the first byte of the second piece, so it is mid-line and must not start a
    // new entry.
    bases[LineReader::kMaxPiece] = '>';
    const std::string text = ">long " + std::string(300, 'n') + "\n" + bases + "\n>next\nGG\n";
    const SequenceReadResult first = Read(text, 1, seqformat::kPearson);
    // The length includes the '>' itself, since the whole long line counts as sequence.
    EXPECT_EQ(first.length, static_cast<int>(bases.size()));
    // The 300-character header is cut to a 255-character name.
    EXPECT_EQ(first.name.size(), 255u);
    const SequenceListing listing = List(text, seqformat::kPearson);
    EXPECT_EQ(listing.entryCount, 2);
}

TEST(SequenceReader, NulBytesAndHighBytesAreNotSequence) {
    // The explicit length of 14 keeps the embedded NUL, which would otherwise end the literal.
    const std::string text = std::string(">n\xC3\xA9me\nAC\0GT\xFF\n", 14);
    EXPECT_EQ(Read(text, 1, seqformat::kPearson).sequence, "ACGT");
    // High bytes are dropped from names too, so "n\xC3\xA9me" lists as "nme".
    EXPECT_EQ(List(text, seqformat::kPearson).text, "nme\n");
}

TEST(SequenceReader, TruncatedRecordsGiveWhatWasRead) {
    // A header with no body and a GenBank entry without ORIGIN both give an empty sequence instead
    // of an error.
    EXPECT_EQ(Read(">DL;x\n", 1, seqformat::kNbrf).length, 0);
    EXPECT_EQ(Read("LOCUS       X\nFEATURES\n", 1, seqformat::kGenBank).length, 0);
    // The NEXUS matrix promises 9 characters for 3 taxa but ends after "ACG"; the bases read so
    // far are returned.
    EXPECT_EQ(Read("#NEXUS\nntax=3 nchar=9\nmatrix\nA ACG", 1, seqformat::kNexus).sequence, "ACG");
    // Dimensions far beyond the text still give the three bases actually present.
    EXPECT_EQ(Read("999999 999999\nAlpha     ACG", 1, seqformat::kPhylipInterleaved).sequence,
              "ACG");
}

} // namespace
} // namespace orbicle
