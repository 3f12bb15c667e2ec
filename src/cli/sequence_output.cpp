#include "cli/sequence_output.h"

#include <cstdio>
#include <ctime>

namespace orbicle::cli {

std::string todayForLocus() {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (gmtime_r(&now, &parts) == nullptr)
        return "01-JAN-1980";
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%s-%04d", parts.tm_mday, kMonths[parts.tm_mon],
                  parts.tm_year + 1900);
    return text;
}

Result writeSequenceOutput(const std::string& path, const SequenceData& record,
                           SequenceFileFormat format) {
    SequenceWriteOptions options;
    options.circular = record.circular;
    options.date = todayForLocus();
    return writeSequenceFile(path, record, format, options);
}

} // namespace orbicle::cli
