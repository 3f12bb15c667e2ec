/*
 * Counts GenBank records so that record N can be found. The first record starts at the text's
 * first line, and each further one at a LOCUS line that follows a "//" line or a record that
 * already had a LOCUS line.
 */
#include "core/import/genbank_records.h"

namespace orbicle {

bool isGenBankRecordEnd(std::string_view line) {
    return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

bool isGenBankRecordStart(std::string_view line) {
    return line.substr(0, 5) == "LOCUS";
}

bool skipToGenBankRecord(TextLines& lines, std::int32_t entry, std::int32_t& recordsSeen) {
    recordsSeen = 0;
    bool started = false;
    bool ended = false;
    bool sawLocus = false;
    while (lines.next()) {
        const std::string_view line = lines.line();
        const bool locus = isGenBankRecordStart(line);
        // Example: in "LOCUS a", "//", "", "LOCUS b" the blank line is skipped and LOCUS b is
        // record 2.
        if (!started || ended || (locus && sawLocus)) {
            if (started && !locus)
                continue; // between records
            ++recordsSeen;
            if (recordsSeen == entry)
                return true;
            started = true;
            ended = false;
            sawLocus = false;
        }
        sawLocus = sawLocus || locus;
        ended = ended || isGenBankRecordEnd(line);
    }
    return false;
}

} // namespace orbicle
