/*
 * Reads entries that each begin with a name line starting in the first column, followed by
 * indented lines of bases; the next name line ends an entry and names the following one.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

EntryEnd endOfFitchEntry(ReaderState& state) {
    const std::string& line = state.line();
    const bool nameLine = !line.empty() && line[0] != ' ';
    return {nameLine, false, true};
}

} // namespace

void readFitch(ReaderState& state) {
    bool first = true;
    while (!state.allDone) {
        const std::string entryName = state.line();
        if (first) {
            state.readLine();
            // For the first entry only, the line after the name is added without passing the end
            // test.
            state.entryLoop(0, true, endOfFitchEntry, entryName);
        } else {
            state.entryLoop(0, false, endOfFitchEntry, entryName);
        }
        if (state.atEnd())
            state.allDone = true;
        first = false;
    }
}

} // namespace orbicle
