#include "core/import/format_readers.h"

namespace orbicle {

namespace {

constexpr std::string_view kNameLine = "; DNA sequence  ";

EntryEnd endOfStriderEntry(ReaderState& state) {
    return {state.lineContains("//"), false, false};
}

} // namespace

void readStrider(ReaderState& state) {
    while (!state.allDone) {
        state.readLine();
        state.skipBlankLines();
        if (state.atEnd())
            break;
        std::string entryName(textFrom(state.line(), 1));
        // Later entries begin after "//" with their own header lines: whichever of them is the
        // "; DNA sequence  " line names the entry.
        while (!state.atEnd() && state.lineStartsWith(";")) {
            if (state.lineStartsWith(kNameLine))
                entryName.assign(textFrom(state.line(), kNameLine.size()));
            state.readLine();
        }
        if (state.atEnd())
            break;
        state.entryLoop(0, true, endOfStriderEntry, entryName);
    }
    state.allDone = true;
}

} // namespace orbicle
