/*
 * Reads entries that each start at an "ID   " line, named by its text after the first five
 * characters. Bases follow the "SQ   " line, and an entry ends at a "//" line or at the next "ID
 * " line.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfEmblEntry(ReaderState& state) {
    const bool nextId = state.lineStartsWith("ID   ");
    // An "ID   " line ends the entry without being added and stays the current line, so the skip
    // to the next "ID   " line stops on it at once.
    return {state.lineContains("//") || nextId, false, nextId};
}

} // namespace

void readEmbl(ReaderState& state) {
    while (!state.allDone) {
        const std::string entryName(textFrom(state.line(), 5));
        do {
            state.readLine();
        } while (!state.atEnd() && !state.lineStartsWith("SQ   "));
        state.entryLoop(0, false, endOfEmblEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("ID   ");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
