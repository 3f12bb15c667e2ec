/*
 * Reads entries that start at a ">" line, named by its text after four characters. The description
 * line after it is skipped, and an entry ends at a '*' or at the next ">" line.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfNbrfEntry(ReaderState& state) {
    std::string& line = state.line();
    const std::size_t star = line.find('*');
    if (star != std::string::npos) {
        // The text before the '*' is still added; the rest of that line is dropped.
        line.resize(star);
        return {true, true, false};
    }
    if (state.lineStartsWith(">"))
        return {true, false, true};
    return {};
}

} // namespace

void readNbrf(ReaderState& state) {
    while (!state.allDone) {
        const std::string entryName(textFrom(state.line(), 4));
        state.readLine(); // the description line
        state.entryLoop(0, false, endOfNbrfEntry, entryName);
        if (!state.allDone)
            state.skipToLineStarting(">");
        if (state.atEnd())
            state.allDone = true;
    }
}

} // namespace orbicle
