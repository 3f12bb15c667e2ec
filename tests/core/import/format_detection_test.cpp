// Detection of small hand-made texts: one row per rule, the decision order and the mail header.
#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orbicle {
namespace {

// Wraps the text in a string stream, so each case goes through the stream overload of
// detectSequenceFormat.
FormatDetection detect(const std::string& text) {
    std::istringstream in(text);
    return detectSequenceFormat(in);
}

// 30 bases and a newline. Two such lines alone are detected as plain sequence while two 4-base
// lines are not, so most cases append two of these after their header lines.
const std::string kDnaLine = "ACGTACGTACGTACGTACGTACGTACGTAC\n";

struct DetectCase {
    const char* what;
    std::string text;
    int format;
};

// Several cases pin down precedence: an MSF line wins even after a Pearson header, and a leading
// ';' comment line turns GCG and Pearson texts into IntelliGenetics.
const DetectCase kCases[] = {
    {"msf line wins whatever came before",
     ">seq\n" + kDnaLine + " x.msf  MSF: 120  Type: N  Check: 3196 ..\n", seqformat::kMsf},
    {"gcg", "title\n GCG  Length: 100  Type: N  Check: 6856 ..\n" + kDnaLine, seqformat::kGcg},
    {"gcg after an ig comment is ig", ";comment\nname  Length: 4  Check: 1 ..\n" + kDnaLine,
     seqformat::kIntelliGenetics},
    {"olsen", "  1 ( seq one): x\nidentity:   Data: x\n", seqformat::kOlsen},
    {"asn1 bioseq-set", "Bioseq-set ::= {\n", seqformat::kAsn1BioseqSet},
    {"asn1 seq-entry", "Seq-entry ::= set {\n", seqformat::kAsn1SeqEntry},
    {"asn1 other", "Seq-submit ::= {\n", seqformat::kAsn1},
    {"nexus", "#NEXUS\nbegin data;\n", seqformat::kNexus},
    {"strider", "; ### from DNA Strider\n" + kDnaLine + kDnaLine, seqformat::kStrider},
    {"ig", ";comment\nname\n" + kDnaLine + kDnaLine, seqformat::kIntelliGenetics},
    {"caret genbank", "LOCUS x\n^^\n" + kDnaLine + kDnaLine, seqformat::kCaretGenBank},
    {"genbank", "LOCUS       x\nORIGIN\n" + kDnaLine + kDnaLine, seqformat::kGenBank},
    {"pir", "ENTRY           X\nSEQUENCE\n" + kDnaLine + kDnaLine, seqformat::kPir},
    {"nbrf: ';' as fourth character", ">DL;x\ntitle\n" + kDnaLine + kDnaLine, seqformat::kNbrf},
    {"pearson", ">x\n" + kDnaLine + kDnaLine, seqformat::kPearson},
    {"pearson after a ';' comment is ig", ";c\n>x\n" + kDnaLine + kDnaLine,
     seqformat::kIntelliGenetics},
    {"embl", "ID   X\nSQ   Sequence\n" + kDnaLine + kDnaLine, seqformat::kEmbl},
    {"zuker", "(x)\n  12 name\n" + kDnaLine + kDnaLine, seqformat::kZuker},
    {"fitch", "name\n ACG TAC GTA CGT ACG TAC\n ACG TAC GTA CGT ACG TAC\n", seqformat::kFitch},
    {"plain after two long dna lines", kDnaLine + kDnaLine, seqformat::kPlain},
    {"plain protein", "MKLVEFIPQWERTYMKLVEFIPQ\nMKLVEFIPQWERTYMKLVEFIPQ\n", seqformat::kPlain},
    {"a non-sequence letter makes it unknown", "ACGTJ\n" + kDnaLine + kDnaLine,
     seqformat::kUnknown},
    {"short lines only", "ACGT\nACGT\n", seqformat::kUnknown},
    {"empty file", "", seqformat::kUnknown},
    {"phylip sequential",
     "2 30\nAlpha     ACGTACGTAC GTACGTACGT\n          ACGTACGTAC\nBeta      ACGTACGTAC "
     "GTACGTACGT\n          ACGTACGTAC\n",
     seqformat::kPhylipSequential},
    {"phylip interleaved",
     "2 30\nAlpha     ACGTACGTAC GTACGTACGT\nBeta      ACGTACGTAC GTACGTACGT\n"
     "          ACGTACGTAC\n          ACGTACGTAC\n",
     seqformat::kPhylipInterleaved},
    {"crlf line ends", "LOCUS       x\r\nORIGIN\r\n" + kDnaLine + kDnaLine, seqformat::kGenBank},
    {"cr line ends", "LOCUS       x\rORIGIN\rACGTACGTACGTACGTACGTACGT\rACGTACGTACGTACGTACGTACGT\r",
     seqformat::kGenBank},
};

// Even undecided texts must give a successful outcome, with kUnknown as the format. None of these
// texts starts with a mail header, so no lines are skipped.
TEST(FormatDetection, EachRuleDecidesItsFormat) {
    for (const DetectCase& c : kCases) {
        const FormatDetection result = detect(c.text);
        EXPECT_TRUE(result.outcome) << c.what;
        EXPECT_EQ(result.format, c.format) << c.what;
        EXPECT_EQ(result.skipLines, 0) << c.what;
    }
}

TEST(FormatDetection, MailHeaderIsSkippedUpToTheFirstBlankLine) {
    // Four lines are skipped: three header lines and the line of spaces, which counts as blank.
    const FormatDetection result =
        detect("From someone@example.org\nSubject: seq\nX: y\n   \n>x\n" + kDnaLine + kDnaLine);
    EXPECT_EQ(result.format, seqformat::kPearson);
    EXPECT_EQ(result.skipLines, 4);
    // A From line that follows other text is not taken as a mail header, so nothing is skipped.
    const FormatDetection late = detect("a\nb\nc\nFrom x\n" + kDnaLine);
    EXPECT_EQ(late.skipLines, 0);
}

TEST(FormatDetection, PhylipCountLineAfterMailHeader) {
    const FormatDetection result = detect("Received: x\n\n2 30\nAlpha     ACGTACGTAC GTACGTACGT\n"
                                          "Beta      ACGTACGTAC GTACGTACGT\n"
                                          "          ACGTACGTAC\n          ACGTACGTAC\n");
    // The Received line and the empty line are skipped, and the PHYLIP count line after them still
    // decides the format.
    EXPECT_EQ(result.skipLines, 2);
    EXPECT_EQ(result.format, seqformat::kPhylipInterleaved);
}

TEST(FormatDetection, StopsAfterTheLineLimitWithoutDnaLines) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "ACGT\n";
    text += ">late\n";
    // The '>' line after 2000 short lines is never reached, so the result is kUnknown.
    EXPECT_EQ(detect(text).format, seqformat::kUnknown);
}

TEST(FormatDetection, OlsenHeaderLinesRaiseTheLineLimit) {
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += "  1 ( seq): x\n";
    text += "identity:   Data: x\n";
    // 600 Olsen header lines do not stop detection before the identity line is read.
    EXPECT_EQ(detect(text).format, seqformat::kOlsen);
}

TEST(FormatDetection, MissingFileGivesErrorAndNoFormat) {
    const FormatDetection result = detectSequenceFormat(std::string("/nonexistent/file.seq"));
    EXPECT_EQ(sequenceErrorCode(result.outcome), seqerror::kCannotOpen);
    // The description joins the path and the system's reason, and the format stays −1 when the
    // file cannot be opened.
    EXPECT_EQ(result.outcome.description(), "/nonexistent/file.seq: No such file or directory");
    EXPECT_EQ(result.format, -1);
}

} // namespace
} // namespace orbicle
