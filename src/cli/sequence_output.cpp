/*
 * Writes a sequence record through writeSequenceFile, taking circularity from the record and
 * dating it today in GenBank LOCUS form.
 */
#include "cli/sequence_output.h"

#include <ctime>

namespace orbicle::cli {

std::string todayForLocus() {
    return locusDate(std::time(nullptr));
}

Result writeSequenceOutput(const std::string& path, const SequenceData& record,
                           SequenceFileFormat format) {
    SequenceWriteOptions options;
    options.circular = record.circular;
    options.date = todayForLocus();
    return writeSequenceFile(path, record, format, options);
}

} // namespace orbicle::cli
