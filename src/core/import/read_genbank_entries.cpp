/*
 * Reads entries that start at a line isGenBankRecordStart accepts, named by its text after twelve
 * characters. Bases come after the "ORIGIN" line, or the "^^" line in the caret variant, and an
 * entry ends at a record end or at the next record start.
 */
#include "core/import/format_readers.h"
#include "core/import/genbank_records.h"

namespace orbicle {

namespace {

EntryEnd endOfGenBankEntry(ReaderState& state) {
    const std::string_view line = state.line();
    const bool nextLocus = isGenBankRecordStart(line);
    // A record start ends the entry without being added and stays the current line for the next
    // entry.
    return {isGenBankRecordEnd(line) || nextLocus, false, nextLocus};
}

} // namespace

void readGenBankEntries(ReaderState& state, bool caretVariant) {
    while (!state.allDone) {
        const std::string entryName(textFrom(state.line(), 12));
        state.skipToLineStarting(caretVariant ? "^^" : "ORIGIN");
        state.entryLoop(0, false, endOfGenBankEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("LOCUS");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
