#pragma once

#include "core/import/sequence_writer.h"
#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <string>

namespace orbicle::cli {

/// The extensions that choose a sequence format, as a usage message lists them.
inline constexpr const char* kSequenceExtensions = ".gb, .gbk, .genbank, .fa, .fasta, .embl";

/// Today as a GenBank LOCUS line gives dates ("13-DEC-2026").
std::string todayForLocus();

/// Writes one record as `format` to `path` (replaced completely or left as it was), dated
/// today where the record gives no date.
Result writeSequenceOutput(const std::string& path, const SequenceData& record,
                           SequenceFileFormat format);

} // namespace orbicle::cli
