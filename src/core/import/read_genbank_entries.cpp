#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd EndOfGenBankEntry(ReaderState& state) {
    const bool nextLocus = state.lineStartsWith("LOCUS");
    return {state.lineContains("//") || nextLocus, false, nextLocus};
}

EntryEnd EndOfCaretEntry(ReaderState& state) {
    const bool nextLocus = state.lineStartsWith("LOCUS");
    return {state.lineStartsWith("//") || nextLocus, false, nextLocus};
}

} // namespace

void ReadGenBankEntries(ReaderState& state, bool caretVariant) {
    while (!state.allDone) {
        const std::string entryName(TextFrom(state.line(), 12));
        state.skipToLineStarting(caretVariant ? "^^" : "ORIGIN");
        state.entryLoop(0, false, caretVariant ? EndOfCaretEntry : EndOfGenBankEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("LOCUS");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
