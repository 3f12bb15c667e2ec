#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd EndOfPearsonEntry(ReaderState& state) {
    return {state.lineStartsWith(">"), false, true};
}

} // namespace

void ReadPearson(ReaderState& state) {
    while (!state.allDone) {
        const std::string entryName(TextFrom(state.line(), 1));
        state.entryLoop(0, false, EndOfPearsonEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting(">");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
