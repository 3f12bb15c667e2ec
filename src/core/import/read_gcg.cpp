/*
 * Reads a single entry named by the first line holding "..", cut at "  Length: " or else at "..".
 * Every later line up to the end of the file is its text.
 */
#include "core/import/format_readers.h"

namespace orbicle {

void readGcg(ReaderState& state) {
    // There is only one entry, so any positive entry number becomes 1 and matches it.
    if (state.choice >= 1)
        state.choice = 1;
    state.skipToLineContaining("..");
    if (!state.atEnd()) {
        std::string_view entryName = state.line();
        std::size_t cut = entryName.find("  Length: ");
        if (cut == std::string_view::npos)
            cut = entryName.find("..");
        const std::string nameText(entryName.substr(0, cut));
        state.entryLoop(
            0, false, [](ReaderState&) { return EntryEnd{}; }, nameText);
    }
    state.allDone = true;
}

} // namespace orbicle
