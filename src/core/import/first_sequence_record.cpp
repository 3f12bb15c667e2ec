/*
 * Reads the first entry of a file after detecting its format. Feature-table formats go through
 * readFeatureRecordFile, and its warnings are turned into text. Every other format goes through
 * SequenceLoader, and the bases it gives are then checked for characters that are not bases.
 */
#include "core/import/first_sequence_record.h"

#include "core/import/base_letters.h"
#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_loader.h"

namespace orbicle {

Result readFirstSequenceRecord(const std::string& path, SequenceData& data,
                               std::vector<std::string>& warnings) {
    const FormatDetection detection = detectSequenceFormat(path);
    // A file that cannot be opened or read stops here with the detector's reason.
    if (!detection.outcome)
        return detection.outcome;
    if (carriesFeatures(detection.format)) {
        GenBankReadResult read = readFeatureRecordFile(data, path);
        for (const GenBankWarning& warning : read.warnings)
            warnings.push_back(warning.describe());
        return read.outcome;
    }
    SequenceLoader loader;
    // A detect result below 1 or a failed load of entry 1 returns the loader's own outcome as the
    // reason.
    if (loader.detect(path) < 1 || !loader.load(1))
        return loader.outcome;
    // A failed copy out of the loader is reported as running out of memory.
    if (!fromLoader(data, loader))
        return Result::failure(ResultStatus::OutOfMemory, path, "out of memory");
    if (std::string warning = nonBaseWarning(data.bases); !warning.empty())
        warnings.push_back(std::move(warning));
    return loader.outcome;
}

} // namespace orbicle
