#pragma once

#include "core/import/genbank_reader.h"
#include "core/model/sequence_data.h"

#include <string>

namespace orbicle {

/// Whether a format code is one whose files carry a feature table (GenBank, its caret
/// variant, SnapGene), read by readFeatureRecordFile rather than the plain sequence readers.
bool carriesFeatures(int format);

/// Reads one record with its features from a GenBank or a SnapGene file, whichever the file
/// is (a SnapGene file is known by its first bytes). A SnapGene file holds one record: asking
/// for another fails as the GenBank reader fails for an entry it lacks.
GenBankReadResult readFeatureRecordFile(SequenceData& data, const std::string& path,
                                        const GenBankReadOptions& options = {});

} // namespace orbicle
