/*
 * Guesses a sequence file's format from its content. A SnapGene cookie in the first bytes decides
 * at once. Otherwise Detector reads line by line: test sets flags for format marks or tallies
 * lines by sequence kind, and after each line decide returns a format code or -1 to read on.
 * Strong marks (Olsen, MSF, ASN.1, NEXUS, GCG) decide at once. The weaker ones wait until two long
 * DNA lines, the input's end or the line limit, and then go by a fixed priority. A PHYLIP result
 * rereads the stream to choose sequential or interleaved.
 */
#include "core/import/format_detector.h"

#include "core/import/sequence_file.h"

#include "core/import/count_line.h"
#include "core/import/line_reader.h"
#include "core/import/reader_state.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_kind.h"
#include "core/import/snapgene_reader.h"
#include "core/model/text_chars.h"

#include <fstream>
#include <string_view>

namespace orbicle {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isPrintable(char c) {
    return c >= 0x20 && c < 0x7f;
}

bool isBlankOrSpaces(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

/// Indented groups of three: a space at every index divisible by 4 and nothing else blank.
bool isFitchLike(std::string_view line) {
    // For example " ACG TTA" passes with spaces at 0 and 4, while "ACGT" fails at index 0.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool space = line[i] == ' ';
        if ((i % 4 == 0) != space)
            return false;
    }
    return true;
}

std::int32_t printableCount(std::string_view text) {
    std::int32_t count = 0;
    for (char c : text)
        count += isPrintable(c) ? 1 : 0;
    return count;
}

// Several flags may be set together, and decide takes the first set one in its fixed order.
struct Flags {
    bool msf = false, gcg = false, olsen = false, asn1 = false, nexus = false;
    bool ig = false, strider = false, genBank = false, caret = false, pir = false;
    bool embl = false, nbrf = false, pearson = false, zuker = false, phylip = false;
    bool fitch = false, phylipCountLine = false;
};

class Detector {
  public:
    // lines_ reads the same stream that refinePhylip later rewinds through a second LineReader.
    explicit Detector(std::istream& in) : in_(in), lines_(in) {}

    FormatDetection run() {
        FormatDetection result;
        result.outcome = Result::success();
        for (;;) {
            // The body also runs when no line is left, so decide gets a last call; it returns -1
            // only while lines_ is not at its end.
            const bool got = lines_.next();
            if (got)
                ++lineCount_;
            std::string_view line = lines_.line();
            // A mail header is looked for only in the first three lines; skipMailHeader hands back
            // the line that ended it.
            if (got && lineCount_ < 4 &&
                (startsWith(line, "From ") || startsWith(line, "Received:")))
                line = skipMailHeader();
            // Empty lines set nothing, which also keeps the line[0] reads further on in range.
            if (!line.empty())
                test(line);
            const int decided = decide(line);
            if (decided >= 0) {
                result.format = static_cast<std::int16_t>(decided);
                break;
            }
        }
        result.skipLines = skipLines_;
        if (result.format == seqformat::kPhylipInterleaved)
            result.format = refinePhylip();
        return result;
    }

  private:
    std::string_view skipMailHeader() {
        while (lines_.next()) {
            ++lineCount_;
            if (isBlankOrSpaces(lines_.line()))
                break;
        }
        skipLines_ = lineCount_;
        return lines_.line();
    }

    void test(std::string_view line) {
        // MSF is tested before GCG because its line may also hold the ".." and "Check:" that mark
        // GCG.
        if (contains(line, "MSF:") && contains(line, "Type:") && contains(line, "Check:")) {
            flags_.msf = true;
        } else if (contains(line, "..") && contains(line, "Check:")) {
            flags_.gcg = true;
        } else if (contains(line, "identity:   Data:")) {
            flags_.olsen = true;
        } else if (contains(line, "::=") &&
                   (contains(line, "Bioseq") || contains(line, "Seq-entry") ||
                    contains(line, "Seq-submit"))) {
            flags_.asn1 = true;
            // The line is kept so decide can tell a Bioseq-set from a Seq-entry.
            asn1Line_.assign(line);
        } else if (startsWith(line, "#NEXUS")) {
            flags_.nexus = true;
        } else if (lines_.continued() || !testLineStart(line, firstContentLine(line))) {
            testOtherLine(line);
        }
    }

    /// Whether this is the first line with anything but blanks on it (after a mail header).
    bool firstContentLine(std::string_view line) {
        // Only the first non-blank line sets sawContent_, so that line and any blank lines before
        // it return true.
        const bool first = !sawContent_;
        sawContent_ = sawContent_ || !isBlankOrSpaces(line);
        return first;
    }

    /// Sets the flag of the format whose mark starts the line; false when no mark does. The
    /// marks of one character (';', '>' and '(') begin the files of their formats: they count
    /// only on the first line, as any text or binary data has such characters at the start
    /// of some line.
    bool testLineStart(std::string_view line, bool firstLine) {
        // The caller passes only non-empty lines, so line[0] exists.
        const bool weakMark = line[0] == ';' || line[0] == '>' || line[0] == '(';
        if (weakMark && !firstLine)
            return false;
        if (line[0] == ';')
            (contains(line, "Strider") ? flags_.strider : flags_.ig) = true;
        else if (startsWith(line, "^^"))
            flags_.caret = true;
        else if (startsWith(line, "LOCUS") || startsWith(line, "ORIGIN"))
            flags_.genBank = true;
        else if (startsWith(line, "ENTRY   ") || startsWith(line, "SEQUENCE"))
            flags_.pir = true;
        else if (line[0] == '>')
            (line.size() > 3 && line[3] == ';' ? flags_.nbrf : flags_.pearson) = true;
        else if (startsWith(line, "ID   ") || startsWith(line, "SQ   "))
            flags_.embl = true;
        else if (line[0] == '(')
            flags_.zuker = true;
        else
            return false;
        return true;
    }

    void testOtherLine(std::string_view line) {
        // position counts lines after any mail header, so 1 is the first line after it.
        const std::int32_t position = lineCount_ - skipLines_;
        if (position == 1) {
            // Both counts must be positive for a count line, and PHYLIP is only confirmed by a
            // second line that starts with a letter and has sequence text from column 10.
            const auto counts = parseCountLine(line);
            if (counts && counts->first > 0 && counts->second > 0)
                flags_.phylipCountLine = true;
        } else if (flags_.phylipCountLine && position == 2 && isLetter(line[0]) &&
                   classifySequence(textFrom(line, 10)) != SequenceKind::Other) {
            flags_.phylip = true;
        }
        if (line.size() > 20 && isFitchLike(line))
            flags_.fitch = true;
        // Lines of 20 characters or fewer add to no tally, while any Other line counts whatever
        // its length.
        switch (classifySequence(line)) {
        case SequenceKind::Other:
            ++otherLines_;
            break;
        case SequenceKind::Dna:
        case SequenceKind::Rna:
            dnaLines_ += line.size() > 20 ? 1 : 0;
            break;
        case SequenceKind::AminoAcid:
            aminoLines_ += line.size() > 20 ? 1 : 0;
            break;
        case SequenceKind::Nucleic:
            break;
        }
    }

    /// The format code once it is decided, else -1.
    int decide(std::string_view line) {
        using namespace seqformat;
        if (flags_.olsen)
            return kOlsen;
        if (flags_.msf)
            return kMsf;
        if (flags_.asn1) {
            if (contains(asn1Line_, "Bioseq-set"))
                return kAsn1BioseqSet;
            return contains(asn1Line_, "Seq-entry") ? kAsn1SeqEntry : kAsn1;
        }
        if (flags_.nexus)
            return kNexus;
        if (flags_.gcg)
            return flags_.ig ? kIntelliGenetics : kGcg;
        // decide waits here while fewer than two long DNA lines have been seen, input remains and
        // lineLimit_ (500) is not passed. Each line holding "): ", as Olsen header entries do,
        // raises the limit by one, so the "identity:   Data:" line after a long header is still
        // reached.
        if (dnaLines_ < 2 && !lines_.atEnd() && lineCount_ <= lineLimit_) {
            if (contains(line, "): "))
                ++lineLimit_;
            return -1;
        }
        // Weaker marks are ranked here, so a file flagged both GenBank and Pearson is GenBank.
        const std::pair<bool, std::int16_t> order[] = {
            {flags_.strider, kStrider},    {flags_.caret, kCaretGenBank},
            {flags_.genBank, kGenBank},    {flags_.pir, kPir},
            {flags_.embl, kEmbl},          {flags_.nbrf, kNbrf},
            {flags_.ig, kIntelliGenetics}, {flags_.pearson, kPearson},
            {flags_.zuker, kZuker},        {flags_.phylip, kPhylipInterleaved},
            {flags_.fitch, kFitch}};
        for (const auto& [set, code] : order)
            if (set)
                return code;
        // One line of other text makes the file unknown, however many sequence lines it has.
        if (otherLines_ >= 1)
            return kUnknown;
        if (dnaLines_ >= 2 || aminoLines_ >= 2)
            return kPlain;
        return kUnknown;
    }

    struct LineMeasure {
        SequenceKind name;
        SequenceKind data;
        int leadingWhite;
        std::int32_t printable;
    };

    // name classifies the first 10 characters and data the text from column 10; leadingWhite
    // counts leading white space, capped at 10.
    static LineMeasure measure(std::string_view line) {
        LineMeasure m{};
        m.data = classifySequence(textFrom(line, 10));
        m.name = classifySequence(line.substr(0, 10));
        m.leadingWhite = 0;
        while (m.leadingWhite < 10 && static_cast<std::size_t>(m.leadingWhite) < line.size() &&
               isSpace(line[static_cast<std::size_t>(m.leadingWhite)]))
            ++m.leadingWhite;
        m.printable = printableCount(line);
        return m;
    }

    /// Scores the lines after the count line for a sequential or an interleaved layout.
    std::int16_t refinePhylip() {
        // The rewind and skips pass over the mail header; the next() after them reads the count
        // line again.
        LineReader lines(in_);
        lines.rewind();
        for (std::int32_t i = 0; i < skipLines_; ++i)
            lines.next();
        lines.next();
        const auto counts = parseCountLine(lines.line());
        const std::int64_t taxa = counts ? counts->first : 0;
        const std::int64_t length = counts ? counts->second : 0;
        lines.next();
        // ilen sums printable characters of the rows read, starting with the first row's data
        // after column 10; it restarts at 0 each time it exceeds the declared length.
        std::int64_t ilen = printableCount(textFrom(lines.line(), 10));
        std::int64_t sequential = 0, interleaved = 0;
        // Reads at most 2*taxa - 1 further lines: the rest of the first taxa rows, then as many
        // again.
        for (std::int64_t i = 1; i < 2 * taxa && lines.next(); ++i) {
            const LineMeasure m = measure(lines.line());
            ilen += m.printable;
            const bool nucleicName = m.name == SequenceKind::Dna || m.name == SequenceKind::Rna;
            if (i < taxa) {
                // A row in the first taxa lines with under 9 leading white characters scores 1 to
                // sequential when its name and data kinds match and 1 when its name field is DNA
                // or RNA, else 1 to interleaved each time. A row indented 9 or more scores 10 to
                // sequential.
                if (m.leadingWhite < 9) {
                    (m.name == m.data ? sequential : interleaved) += 1;
                    (nucleicName ? sequential : interleaved) += 1;
                } else {
                    sequential += 10;
                }
                // Before ilen passes the length, an Other name field adds 10 to interleaved, a
                // DNA, RNA or amino acid one adds 1 to sequential, and anything else adds 1 to
                // interleaved.
                if (ilen > length) {
                    ilen = 0;
                } else if (m.leadingWhite < 9) {
                    if (m.name == SequenceKind::Other)
                        interleaved += 10;
                    else if (nucleicName || m.name == SequenceKind::AminoAcid)
                        sequential += 1;
                    else
                        interleaved += 1;
                }
            } else {
                // In the lines after the first taxa, the same kind tests vote the other way round,
                // and an Other name field scores sequential by 10.
                if (m.leadingWhite < 9) {
                    if (m.name == SequenceKind::Other)
                        sequential += 10;
                    (m.name == m.data ? interleaved : sequential) += 1;
                    (nucleicName ? interleaved : sequential) += 1;
                }
                // When the length is passed here, an Other name field indented under 10 scores
                // sequential by 10, and a row indented a full 10 scores interleaved by 10.
                if (ilen > length) {
                    if (m.leadingWhite < 10 && m.name == SequenceKind::Other)
                        sequential += 10;
                    if (m.leadingWhite == 10)
                        interleaved += 10;
                    ilen = 0;
                }
            }
        }
        // A tie counts as sequential.
        return interleaved > sequential ? seqformat::kPhylipInterleaved
                                        : seqformat::kPhylipSequential;
    }

    std::istream& in_;
    LineReader lines_;
    Flags flags_;
    std::string asn1Line_;
    std::int32_t lineCount_ = 0;
    std::int32_t skipLines_ = 0;
    std::int32_t lineLimit_ = 500;
    std::int32_t dnaLines_ = 0;
    std::int32_t aminoLines_ = 0;
    std::int32_t otherLines_ = 0;
    bool sawContent_ = false;
};

/// Looks at the first bytes for a SnapGene cookie and puts the stream back at its start.
bool startsWithSnapGeneCookie(std::istream& in) {
    constexpr std::size_t kCookieBytes = 13;
    std::string first(kCookieBytes, '\0');
    in.read(first.data(), static_cast<std::streamsize>(kCookieBytes));
    // A file shorter than 13 bytes passes only what it has to startsLikeSnapGene.
    first.resize(static_cast<std::size_t>(in.gcount()));
    // clear() drops the end-of-file and fail bits a short read sets, so seekg(0) can take the
    // stream back to its start for Detector.
    in.clear();
    in.seekg(0);
    return startsLikeSnapGene(first);
}

} // namespace

FormatDetection detectSequenceFormat(std::istream& in) {
    if (startsWithSnapGeneCookie(in)) {
        FormatDetection detection;
        detection.format = seqformat::kSnapGene;
        detection.outcome = Result::success();
        return detection;
    }
    return Detector(in).run();
}

FormatDetection detectSequenceFormat(const std::string& fileName) {
    std::ifstream in;
    FormatDetection detection;
    // On a failed open, format stays -1 and the outcome gives the reason.
    detection.outcome = openSequenceFile(in, fileName);
    if (!detection.outcome)
        return detection;
    detection = detectSequenceFormat(in);
    // The path is set after detection so the outcome names the file.
    detection.outcome.path = fileName;
    return detection;
}

} // namespace orbicle
