#include "core/import/count_line.h"
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

constexpr std::size_t kNameWidth = 10;

void ReadDeclaredCounts(ReaderState& state) {
    std::string_view text = state.line();
    state.declaredCount = ParseLeadingInteger(text).value_or(0);
    state.declaredLength = ParseLeadingInteger(text).value_or(0);
}

bool HoldsOnlySpace(std::string_view line) {
    return SkipWhite(line).empty();
}

/// Once an entry holds its declared number of characters, the next line starts the next entry;
/// that line stays the current line.
EntryEnd EndOfSequentialEntry(ReaderState& state) {
    if (state.countedLength >= state.declaredLength)
        return {true, false, false};
    state.countedLength += CountSequenceChars(state.line());
    return {};
}

} // namespace

void ReadPhylipSequential(ReaderState& state) {
    ReadDeclaredCounts(state);
    state.readLine();
    while (!state.allDone) {
        while (!state.atEnd() && HoldsOnlySpace(state.line()))
            state.readLine();
        if (state.atEnd())
            break;
        std::string& line = state.line();
        const std::string entryName = line.substr(0, kNameWidth);
        line.replace(0, entryName.size(), entryName.size(), ' ');
        state.countedLength = CountSequenceChars(line);
        state.entryLoop(0, true, EndOfSequentialEntry, entryName);
        if (state.atEnd())
            state.allDone = true;
    }
    state.allDone = true;
}

void ReadPhylipInterleaved(ReaderState& state) {
    ReadDeclaredCounts(state);
    std::int64_t lineNumber = 0;
    while (state.readLine()) {
        const std::string_view line = state.line();
        if (HoldsOnlySpace(line) || state.continued()) {
            if (state.continued() && state.storing)
                state.appendText(line);
            continue;
        }
        if (lineNumber < state.declaredCount) {
            if (state.entryCount < INT16_MAX)
                ++state.entryCount;
            state.storing = !state.listing() && state.entryCount == state.choice;
            if (state.listing()) {
                state.listName(line.substr(0, kNameWidth));
            } else if (state.storing) {
                state.appendText(TextFrom(line, kNameWidth));
                state.setName(SkipWhite(line.substr(0, kNameWidth)));
            }
        } else if (state.listing()) {
            break;
        } else {
            state.storing =
                state.entryCount > 0 && lineNumber % state.entryCount == state.choice - 1;
            if (state.storing)
                state.appendText(line);
        }
        ++lineNumber;
    }
    state.allDone = true;
}

} // namespace orbicle
