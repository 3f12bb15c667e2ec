#pragma once

#include "core/import/sequence_write_options.h"
#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <string>

namespace orbicle {

/// Appends one GenBank record of `data` to `out`: the LOCUS line, DEFINITION, ACCESSION,
/// KEYWORDS, SOURCE, the feature table and the bases after ORIGIN, then "//". Fails, leaving
/// `out` as it was, for a record without bases or with characters that are no nucleotides (a
/// protein).
///
/// Implementation notes: the LOCUS line has the name in columns 13 to 28 (a longer name moves
/// the rest to the right), the length ending in column 40, the molecule type, topology,
/// division and date in their columns. A record read from GenBank keeps its LOCUS name,
/// molecule type, division and date; others take the first word of their name, DNA, UNK and
/// the date of the options. Header text is wrapped at column 79 with continuation from column
/// 13; the feature table is as FeatureTableWriter writes it. Sequence lines hold 60 bases in
/// blocks of 10 after the number of the first, right-aligned in 9 columns. X (an unknown base)
/// is written as N (x as n), every other base as stored.
Result appendGenBank(std::string& out, const SequenceData& data,
                     const SequenceWriteOptions& options);

} // namespace orbicle
