/*
 * Reads entries that each start at a ">" line naming them and end at the next ">" line, which
 * stays current for the following entry.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfPearsonEntry(ReaderState& state) {
    return {state.lineStartsWith(">"), false, true};
}

} // namespace

void readPearson(ReaderState& state) {
    while (!state.allDone) {
        const std::string entryName(textFrom(state.line(), 1));
        state.entryLoop(0, false, endOfPearsonEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting(">");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
