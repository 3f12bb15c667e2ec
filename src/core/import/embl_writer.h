#pragma once

#include "core/import/sequence_write_options.h"
#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <string>

namespace orbicle {

/// Appends one EMBL entry of `data` to `out`: the ID line, AC, DE, the feature table (FH, FT),
/// the SQ line with the base counts and the sequence, then "//". Fails, leaving `out` as it
/// was, for an entry without bases or with characters that are no nucleotides (a protein).
///
/// Implementation notes: the ID line is "name; SV 1; topology; molecule type; data class;
/// taxonomic division; length BP."; an entry read from EMBL keeps its molecule type, class and
/// division, others are genomic DNA, STD and UNC. Header and feature lines are wrapped at
/// column 79, feature continuation from column 22. Sequence lines hold 60 bases in six blocks
/// of 10 after five spaces, with the number of the last base right-aligned in column 80.
Result appendEmbl(std::string& out, const SequenceData& data, const SequenceWriteOptions& options);

} // namespace orbicle
