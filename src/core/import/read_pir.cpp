/*
 * Reads entries that begin at a line holding "ENTRY" or "SEQUENCE", named by its text after
 * sixteen characters. Bases follow the "SEQUENCE" line, and an entry ends at a "///" line or at
 * the next "ENTRY" line, which stays current.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfPirEntry(ReaderState& state) {
    const bool nextEntry = state.lineStartsWith("ENTRY");
    return {state.lineContains("///") || nextEntry, false, nextEntry};
}

} // namespace

void readPir(ReaderState& state) {
    while (!state.allDone) {
        while (!state.atEnd() && !state.lineContains("ENTRY") && !state.lineContains("SEQUENCE"))
            state.readLine();
        if (state.atEnd())
            break;
        const std::string entryName(textFrom(state.line(), 16));
        state.skipToLineStarting("SEQUENCE");
        state.entryLoop(0, false, endOfPirEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("ENTRY");
        if (state.atEnd())
            state.allDone = true;
    }
    state.allDone = true;
}

} // namespace orbicle
