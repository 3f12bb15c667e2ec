/*
 * Writes one sequence record as a FASTA entry into a caller's buffer: a header line built from the
 * record's name and definition, then the bases cut into lines of kFastaWidth characters.
 */
#include "core/import/fasta_writer.h"

#include "core/import/record_text.h"

namespace orbicle {

namespace {

constexpr std::size_t kFastaWidth = 60;

std::string fastaHeader(const SequenceData& data) {
    const std::string name = singleLine(data.name);
    const std::string definition = singleLine(data.definition);
    // A definition equal to a non-empty name would only repeat it, so the header is the name
    // alone.
    if (!name.empty() && definition == name)
        return name;
    const std::string identifier = entryIdentifier(data);
    return definition.empty() ? identifier : identifier + " " + definition;
}

} // namespace

Result appendFasta(std::string& out, const SequenceData& data) {
    if (data.bases.empty())
        return Result::failure(ResultStatus::Unsupported, "the record holds no bases");
    const std::string_view bases = data.bases;
    // The reserve is a size hint: bases, about one newline per line, and 256 characters for the
    // header.
    out.reserve(out.size() + bases.size() + bases.size() / kFastaWidth + 256);
    out += '>';
    out += fastaHeader(data);
    out += '\n';
    for (std::size_t at = 0; at < bases.size(); at += kFastaWidth) {
        // substr clamps the last piece, so 130 bases give lines of 60, 60 and 10.
        out += bases.substr(at, kFastaWidth);
        out += '\n';
    }
    return Result::success();
}

} // namespace orbicle
