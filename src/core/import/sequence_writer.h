#pragma once

#include "core/import/sequence_write_options.h"
#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orbicle {

/// The formats sequences are written in.
enum class SequenceFileFormat { GenBank, Fasta, Embl };

/// The format a file name's extension asks for (.gb, .gbk, .genbank, .fa, .fasta, .embl, in
/// any letter case), or none.
std::optional<SequenceFileFormat> sequenceFormatForPath(std::string_view path);
/// The format of a name as a user gives it ("genbank", "fasta", "embl"), or none.
std::optional<SequenceFileFormat> sequenceFormatNamed(std::string_view name);

/// A day as a GenBank LOCUS line gives dates ("13-DEC-2026"), in UTC.
std::string locusDate(std::time_t when);

/// Appends one record in `format` to `out`; fails, appending nothing, when the format cannot
/// hold it (see the writer of each format).
Result appendSequenceRecord(std::string& out, const SequenceData& data, SequenceFileFormat format,
                            const SequenceWriteOptions& options);

/// Writes one record in `format` to the file `path` through the safe writer: the file is
/// replaced completely or left as it was.
Result writeSequenceFile(const std::string& path, const SequenceData& data,
                         SequenceFileFormat format, const SequenceWriteOptions& options);

} // namespace orbicle
