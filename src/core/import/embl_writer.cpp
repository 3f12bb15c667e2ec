/*
 * Formats one sequence entry as EMBL flat-file text appended to a string. appendEmbl checks the
 * bases first, so a failure leaves out untouched. It then appends the ID, AC and DE header, the
 * feature table through FeatureTableWriter with the FT prefixes, and the SQ block. idFields lets a
 * name that is itself ID-line text carry its molecule type, data class and division into the new
 * ID line.
 */
#include "core/import/embl_writer.h"

#include "core/import/feature_table_writer.h"
#include "core/import/record_text.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orbicle {

namespace {

constexpr std::size_t kBasesPerLine = 60;
constexpr std::size_t kBasesPerBlock = 10;
// The base number on each sequence line ends in this column.
constexpr std::size_t kNumberEndColumn = 80;

/// The fields of an ID line that an entry read from EMBL keeps when written again.
struct IdFields {
    std::string moleculeType = "genomic DNA";
    std::string dataClass = "STD";
    std::string division = "UNC";
};

/// The fields of a name that is an ID line's text ("X56734; SV 1; linear; mRNA; STD; PLN;
/// 1859 BP."); the defaults for any other name.
IdFields idFields(std::string_view name) {
    std::vector<std::string_view> fields;
    // The <= bound yields a last field after a trailing ';' too, so "a;" splits into "a" and an
    // empty field. In the npos case, at becomes one past the end and the loop stops.
    for (std::size_t at = 0; at <= name.size();) {
        std::size_t end = name.find(';', at);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view field = name.substr(at, end - at);
        // Only leading spaces are trimmed; a trailing space stays part of the field.
        while (!field.empty() && field.front() == ' ')
            field.remove_prefix(1);
        fields.push_back(field);
        at = end + 1;
    }
    IdFields id;
    constexpr std::size_t kIdFields = 7;
    // The example name splits into seven fields; the second starts with "SV " and the last ends in
    // "BP.", so mRNA, STD and PLN are kept.
    if (fields.size() != kIdFields || fields[1].substr(0, 3) != "SV " || fields[6].size() < 3 ||
        fields[6].substr(fields[6].size() - 3) != "BP.")
        return id;
    // If the molecule type, class or division is empty, all three defaults are kept rather than
    // writing an empty field.
    for (std::size_t i : {3, 4, 5})
        if (fields[i].empty())
            return id;
    id.moleculeType = fields[3];
    id.dataClass = fields[4];
    id.division = fields[5];
    return id;
}

void appendHeader(std::string& out, const SequenceData& data, const SequenceWriteOptions& options) {
    const IdFields id = idFields(data.name);
    const std::string identifier = entryIdentifier(data);
    // The identifier may end in the ';' of an ID line's text.
    const std::string name =
        identifier.back() == ';' ? identifier.substr(0, identifier.size() - 1) : identifier;
    out += "ID   " + name + "; SV 1; " + (options.circular ? "circular" : "linear") + "; " +
           id.moleculeType + "; " + id.dataClass + "; " + id.division + "; " +
           std::to_string(data.length()) + " BP.\nXX\n";
    const std::string accession = splitAccession(data.accession).accession;
    // Falls back to the name when splitAccession yields no accession.
    out += "AC   " + (accession.empty() ? name : accession) + ";\nXX\n";
    const std::string definition = singleLine(data.definition);
    // An empty definition becomes "." so the DE line is never blank.
    appendWrappedText(out, "DE   ", "DE   ", definition.empty() ? "." : definition);
    out += "XX\n";
}

void appendSequence(std::string& out, const std::string& bases) {
    // Counted through a table: a branch per base would mispredict on every other base.
    static constexpr std::array<std::uint8_t, 256> kSlot = [] {
        // Every byte maps to slot 4 except A, C, G and T in either case, which map to 0 to 3.
        std::array<std::uint8_t, 256> slot{};
        slot.fill(4);
        const std::string_view letters = "ACGT";
        for (std::size_t i = 0; i < letters.size(); ++i) {
            slot[static_cast<unsigned char>(letters[i])] = static_cast<std::uint8_t>(i);
            slot[static_cast<unsigned char>(letters[i] - 'A' + 'a')] = static_cast<std::uint8_t>(i);
        }
        return slot;
    }();
    std::array<std::size_t, 5> counts{}; // a, c, g, t, other
    for (const char base : bases)
        ++counts[kSlot[static_cast<unsigned char>(base)]];
    // other gathers every byte that isn't A, C, G or T in either case, so U, N and the ambiguity
    // codes are counted here.
    const std::size_t other = counts[4];
    out += "SQ   Sequence " + std::to_string(bases.size()) + " BP; " + std::to_string(counts[0]) +
           " A; " + std::to_string(counts[1]) + " C; " + std::to_string(counts[2]) + " G; " +
           std::to_string(counts[3]) + " T; " + std::to_string(other) + " other;\n";
    // Each line covers up to 60 bases, so 125 bases give lines ending at 60, 120 and 125.
    for (std::size_t line = 0; line < bases.size(); line += kBasesPerLine) {
        const std::size_t lineStart = out.size();
        out += "    ";
        const std::size_t end = std::min(bases.size(), line + kBasesPerLine);
        appendBaseBlocks(out, std::string_view(bases).substr(line, end - line), kBasesPerBlock);
        const std::string number = std::to_string(end);
        const std::size_t used = out.size() - lineStart;
        out.append(used + number.size() < kNumberEndColumn ? kNumberEndColumn - used - number.size()
                                                           : 1,
                   ' ');
        out += number;
        out += '\n';
    }
    out += "//\n";
}

} // namespace

Result appendEmbl(std::string& out, const SequenceData& data, const SequenceWriteOptions& options) {
    // Both checks run before anything is appended, which keeps out unchanged on failure.
    if (data.bases.empty())
        return Result::failure(ResultStatus::Unsupported, "the entry holds no bases");
    if (Result nucleotides = checkNucleotides(data.bases, "EMBL"); !nucleotides)
        return nucleotides;
    // Sequence lines hold 60 bases in 80 columns.
    out.reserve(out.size() + data.bases.size() * 4 / 3 + data.features.size() * 120 + 1024);
    appendHeader(out, data, options);
    out += "FH   Key             Location/Qualifiers\nFH\n";
    FeatureTableWriter("FT   ", "FT                   ").append(out, data, options.circular);
    out += "XX\n";
    appendSequence(out, data.bases);
    return Result::success();
}

} // namespace orbicle
