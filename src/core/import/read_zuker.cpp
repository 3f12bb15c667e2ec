#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd EndOfZukerEntry(ReaderState& state) {
    return {state.lineStartsWith("("), false, true};
}

} // namespace

void ReadZuker(ReaderState& state) {
    while (!state.allDone) {
        state.readLine();
        const std::string entryName(TextFrom(state.line(), 6));
        state.entryLoop(0, false, EndOfZukerEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting("(");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
