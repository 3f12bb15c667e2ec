#include "core/import/format_readers.h"
#include "core/import/genbank_records.h"

namespace orbicle {

namespace {

EntryEnd EndOfGenBankEntry(ReaderState& state) {
    const std::string_view line = state.line();
    const bool nextLocus = IsGenBankRecordStart(line);
    return {IsGenBankRecordEnd(line) || nextLocus, false, nextLocus};
}

} // namespace

void ReadGenBankEntries(ReaderState& state, bool caretVariant) {
    while (!state.allDone) {
        const std::string entryName(TextFrom(state.line(), 12));
        state.skipToLineStarting(caretVariant ? "^^" : "ORIGIN");
        state.entryLoop(0, false, EndOfGenBankEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("LOCUS");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
