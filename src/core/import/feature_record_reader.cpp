/*
 * Routes format codes that carry a feature table to a reader. Files that isSnapGeneFile accepts go
 * to the SnapGene reader, and all others go to the GenBank reader. The SnapGene path holds a
 * single record and refuses any entry number above 1.
 */
#include "core/import/feature_record_reader.h"

#include "core/import/sequence_format.h"
#include "core/import/snapgene_reader.h"

namespace orbicle {

bool carriesFeatures(int format) {
    return format == seqformat::kGenBank || format == seqformat::kCaretGenBank ||
           format == seqformat::kSnapGene;
}

GenBankReadResult readFeatureRecordFile(SequenceData& data, const std::string& path,
                                        const GenBankReadOptions& options) {
    if (!isSnapGeneFile(path))
        return readGenBankFile(data, path, options);
    if (options.entry > 1) {
        // Clearing first means a refused request leaves no earlier record in `data`.
        clearSequenceData(data);
        GenBankReadResult result;
        result.outcome =
            Result::failure(ResultStatus::BadContent, path,
                            "no entry " + std::to_string(options.entry) + " (the file holds 1)");
        return result;
    }
    return readSnapGeneFile(data, path);
}

} // namespace orbicle
