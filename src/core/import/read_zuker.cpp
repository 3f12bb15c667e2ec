/*
 * Reads entries named by the line after the current one, from its seventh character. Each entry
 * ends at the next line starting with "(", which stays current for the next entry.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfZukerEntry(ReaderState& state) {
    return {state.lineStartsWith("("), false, true};
}

} // namespace

void readZuker(ReaderState& state) {
    while (!state.allDone) {
        state.readLine();
        const std::string entryName(textFrom(state.line(), 6));
        state.entryLoop(0, false, endOfZukerEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("(");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
