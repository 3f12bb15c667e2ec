#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd EndOfNbrfEntry(ReaderState& state) {
    std::string& line = state.line();
    const std::size_t star = line.find('*');
    if (star != std::string::npos) {
        line.resize(star);
        return {true, true, false};
    }
    if (state.lineStartsWith(">"))
        return {true, false, true};
    return {};
}

} // namespace

void ReadNbrf(ReaderState& state) {
    while (!state.allDone) {
        const std::string entryName(TextFrom(state.line(), 4));
        state.readLine(); // the description line
        state.entryLoop(0, false, EndOfNbrfEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting(">");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
