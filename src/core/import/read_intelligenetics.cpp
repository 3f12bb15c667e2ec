#include "core/import/format_readers.h"

namespace orbicle {

namespace {

/// Turns control characters (and bytes of 128 and above) at the start of a line into spaces;
/// a line made only of them becomes empty.
void blankLeadingControls(std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<signed char>(line[i]) < ' ')
        line[i++] = ' ';
    if (i == line.size())
        line.clear();
}

/// '1' (linear) or '2' (circular) ends an entry on a line of bases. Files that leave the
/// terminator out end an entry at the next entry's ';' comment lines, which are never bases.
EntryEnd endOfIgEntry(ReaderState& state) {
    if (state.lineStartsWith(";"))
        return {true, false, false};
    const bool ends = state.lineContains("1") || state.lineContains("2");
    return {ends, true, false};
}

} // namespace

void readIntelliGenetics(ReaderState& state) {
    while (!state.allDone) {
        do {
            state.readLine();
            blankLeadingControls(state.line());
        } while (!(state.atEnd() || (!state.line().empty() && !state.lineStartsWith(";"))));
        if (state.atEnd()) {
            state.allDone = true;
        } else {
            state.entryLoop(0, false, endOfIgEntry, state.line());
        }
    }
}

} // namespace orbicle
