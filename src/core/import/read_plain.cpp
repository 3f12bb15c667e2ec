/*
 * Reads the whole file as one entry named after the input, or "[Untitled]" when there is no input
 * name, starting with the current line.
 */
#include "core/import/format_readers.h"

namespace orbicle {

void readPlain(ReaderState& state) {
    const std::string entryName = state.inputName.empty() ? "[Untitled]" : state.inputName;
    state.entryLoop(
        0, true, [](ReaderState&) { return EntryEnd{}; }, entryName);
    state.allDone = true;
}

} // namespace orbicle
