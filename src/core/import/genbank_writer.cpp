/*
 * Builds the text of one GenBank record from a SequenceData and appends it to a string.
 * appendGenBank checks the bases first and then writes in a fixed order: the LOCUS line through
 * appendLocus, the DEFINITION, ACCESSION, optional VERSION, KEYWORDS and SOURCE lines through
 * appendHeader, the FEATURES heading and table through FeatureTableWriter, and the numbered ORIGIN
 * block ending in "//" through appendOrigin. The LOCUS fields come from the record's name.
 * locusFields splits the name with words and keeps the words after "bp" that look like a date, a
 * molecule type or a three-letter division.
 */
#include "core/import/genbank_writer.h"

#include "core/import/feature_table_writer.h"
#include "core/import/record_text.h"
#include "core/model/text_chars.h"

#include <vector>

namespace orbicle {

namespace {

constexpr std::size_t kBasesPerLine = 60;
constexpr std::size_t kBasesPerBlock = 10;
constexpr std::size_t kNameWidth = 16;
// The length's last digit is meant to land in this column; appendLocus pads the line in front of
// the length to reach it.
constexpr std::size_t kLengthEndColumn = 40;
constexpr std::string_view kHeaderIndent = "            ";

/// The fields of a LOCUS line that a record read from GenBank keeps when written again.
struct LocusFields {
    std::string moleculeType = "DNA";
    std::string division = "UNK";
    std::string date;
};

// Splits on runs of isSpace, so leading, trailing or repeated spaces give no empty words, and an
// empty or all-space text gives an empty vector.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !isSpace(text[at]))
            ++at;
        if (at > start)
            found.push_back(text.substr(start, at - start));
    }
    return found;
}

// True only for exactly `size` characters, each A to Z: "UNK" passes with size 3, but "Unk" and
// "UNKN" do not.
bool isUpperWord(std::string_view word, std::size_t size) {
    if (word.size() != size)
        return false;
    for (char c : word)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

bool isDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // The loop alone would accept an empty text, so an empty text is refused here.
    return !text.empty();
}

/// "30-SEP-2008".
bool isLocusDate(std::string_view word) {
    // Checks only the shape (two digits, dash, three capitals, dash, four digits); the day and
    // month are not checked against a calendar.
    return word.size() == 11 && word[2] == '-' && word[6] == '-' && isDigits(word.substr(0, 2)) &&
           isUpperWord(word.substr(3, 3), 3) && isDigits(word.substr(7, 4));
}

/// What the words after "bp" of a LOCUS text say; the defaults for a name that is no LOCUS
/// text (a plasmid's, a FASTA entry's).
LocusFields locusFields(std::string_view name) {
    LocusFields fields;
    const std::vector<std::string_view> all = words(name);
    std::size_t at = 0;
    // With no "bp" word, at ends at all.size(), the loop below runs zero times and every default
    // stays.
    while (at < all.size() && all[at] != "bp")
        ++at;
    for (++at; at < all.size(); ++at) {
        const std::string_view word = all[at];
        // The date test comes first and the DNA/RNA test before the capitals test, so "DNA" is
        // taken as the type and not as a division; a later matching word replaces an earlier one.
        if (isLocusDate(word))
            fields.date = word;
        else if (word.find("DNA") != std::string_view::npos ||
                 word.find("RNA") != std::string_view::npos)
            fields.moleculeType = word;
        else if (isUpperWord(word, 3))
            fields.division = word;
    }
    return fields;
}

// Only pads; a text already at or past the width is returned whole, not cut.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

void appendLocus(std::string& out, const SequenceData& data, const SequenceWriteOptions& options) {
    const LocusFields fields = locusFields(data.name);
    // "LOCUS" and seven spaces fill columns 1 to 12, so the name starts in column 13; the line is
    // then 29 characters long.
    std::string line = "LOCUS       " + padded(entryIdentifier(data), kNameWidth) + " ";
    const std::string length = std::to_string(data.length());
    // Example: a 29-character line and length "2686" give 33 < 40, so the line is padded to 36 and
    // the digits fill columns 37 to 40. A longer name that leaves no room gets no padding.
    if (line.size() + length.size() < kLengthEndColumn)
        line.resize(kLengthEndColumn - length.size(), ' ');
    line += length + " bp ";
    // A strand prefix ("ds-DNA") takes the three columns before the type.
    const bool stranded = fields.moleculeType.size() > 3 && fields.moleculeType[2] == '-';
    line += stranded ? padded(fields.moleculeType, 9) : "   " + padded(fields.moleculeType, 6);
    line += "  " + padded(options.circular ? "circular" : "linear", 8) + " " + fields.division +
            " " + (fields.date.empty() ? options.date : fields.date);
    out += line;
    out += '\n';
}

void appendHeader(std::string& out, const SequenceData& data) {
    const std::string definition = singleLine(data.definition);
    // An empty definition is written as a lone ".".
    appendWrappedText(out, "DEFINITION  ", kHeaderIndent, definition.empty() ? "." : definition);
    const AccessionText accession = splitAccession(data.accession);
    appendWrappedText(out, "ACCESSION   ", kHeaderIndent,
                      accession.accession.empty() ? entryIdentifier(data) : accession.accession);
    if (!accession.version.empty())
        appendWrappedText(out, "VERSION     ", kHeaderIndent, accession.version);
    out += "KEYWORDS    .\nSOURCE      .\n  ORGANISM  .\n";
}

void appendOrigin(std::string& out, const std::string& bases) {
    out += "ORIGIN\n";
    for (std::size_t line = 0; line < bases.size(); line += kBasesPerLine) {
        // Each number is the 1-based position of the line's first base (1, 61, 121, ...),
        // right-aligned in 9 columns; a number of 9 or more digits gets no padding.
        const std::string number = std::to_string(line + 1);
        out.append(9 - std::min<std::size_t>(number.size(), 9), ' ');
        out += number;
        // The last line may hold fewer than 60 bases.
        const std::size_t end = std::min(bases.size(), line + kBasesPerLine);
        appendBaseBlocks(out, std::string_view(bases).substr(line, end - line), kBasesPerBlock);
        out += '\n';
    }
    out += "//\n";
}

} // namespace

Result appendGenBank(std::string& out, const SequenceData& data,
                     const SequenceWriteOptions& options) {
    // Both checks run before anything is appended, so a failure leaves `out` untouched.
    if (data.bases.empty())
        return Result::failure(ResultStatus::Unsupported, "the record holds no bases");
    if (Result nucleotides = checkNucleotides(data.bases, "GenBank"); !nucleotides)
        return nucleotides;
    // Room for the bases with their spaces and numbers, so a large record is built in place.
    out.reserve(out.size() + data.bases.size() * 11 / 10 + data.bases.size() / 6 +
                data.features.size() * 120 + 1024);
    appendLocus(out, data, options);
    appendHeader(out, data);
    out += "FEATURES             Location/Qualifiers\n";
    // The second indent is 21 spaces, the width of the heading text before "Location/Qualifiers".
    FeatureTableWriter("     ", "                     ").append(out, data, options.circular);
    appendOrigin(out, data.bases);
    return Result::success();
}

} // namespace orbicle
