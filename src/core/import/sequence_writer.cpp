/*
 * Picks an output format from a file's extension or a format name, builds one record through the
 * GenBank, FASTA or EMBL writer, and writes it; writeSequenceFile builds the whole text before
 * touching the file, so a failed build writes nothing.
 */
#include "core/import/sequence_writer.h"

#include "core/import/embl_writer.h"
#include "core/import/fasta_writer.h"
#include "core/import/genbank_writer.h"
#include "core/model/file_io.h"

#include <cstdio>

namespace orbicle {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

std::string locusDate(std::time_t when) {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::tm parts{};
    // Converts in UTC; if the time cannot be broken down, the default LOCUS date of
    // SequenceWriteOptions is returned.
    if (gmtime_r(&when, &parts) == nullptr)
        return "01-JAN-1980";
    char text[16];
    // Day zero-padded to two digits, month as its upper-case three-letter name, year in four
    // digits, in a 16-byte buffer.
    std::snprintf(text, sizeof text, "%02d-%s-%04d", parts.tm_mday, kMonths[parts.tm_mon],
                  parts.tm_year + 1900);
    return text;
}

std::optional<SequenceFileFormat> sequenceFormatForPath(std::string_view path) {
    // Either slash ends the directory part, so a dot in a folder name is never taken as the
    // extension.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    // Compared in lower case, so "X.GBK" is GenBank; "seq.gb.gz" gives "gz" and no format, and a
    // name ending in a dot gives an empty extension.
    const std::string extension = lowerCase(name.substr(dot + 1));
    if (extension == "gb" || extension == "gbk" || extension == "genbank")
        return SequenceFileFormat::GenBank;
    if (extension == "fa" || extension == "fasta")
        return SequenceFileFormat::Fasta;
    if (extension == "embl")
        return SequenceFileFormat::Embl;
    return std::nullopt;
}

std::optional<SequenceFileFormat> sequenceFormatNamed(std::string_view name) {
    const std::string lower = lowerCase(name);
    if (lower == "genbank")
        return SequenceFileFormat::GenBank;
    if (lower == "fasta")
        return SequenceFileFormat::Fasta;
    if (lower == "embl")
        return SequenceFileFormat::Embl;
    return std::nullopt;
}

Result appendSequenceRecord(std::string& out, const SequenceData& data, SequenceFileFormat format,
                            const SequenceWriteOptions& options) {
    switch (format) {
    case SequenceFileFormat::GenBank:
        return appendGenBank(out, data, options);
    case SequenceFileFormat::Fasta:
        return appendFasta(out, data);
    case SequenceFileFormat::Embl:
        return appendEmbl(out, data, options);
    }
    // Reached only for a value outside the three enumerators.
    return Result::failure(ResultStatus::Unsupported, "no such format");
}

Result writeSequenceFile(const std::string& path, const SequenceData& data,
                         SequenceFileFormat format, const SequenceWriteOptions& options) {
    std::string text;
    Result made;
    try {
        made = appendSequenceRecord(text, data, format, options);
    } catch (const std::bad_alloc&) {
        made = Result::failure(ResultStatus::OutOfMemory, "out of memory");
    }
    if (!made) {
        made.path = path;
        return made;
    }
    return writeFileSafely(path, text);
}

} // namespace orbicle
