/*
 * Reads one taxon from an alignment whose first line gives the taxon count and the character
 * count, and whose rows carry a ten-character name field. The sequential reader gives each taxon
 * its rows until the character count is reached. The interleaved reader names the taxa in the
 * first block, then assigns each later row to the taxa in turn.
 */
#include "core/import/count_line.h"
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

constexpr std::size_t kNameWidth = 10;

// Sets declaredCount and then declaredLength from the integers on the current line; either is 0
// when missing.
void readDeclaredCounts(ReaderState& state) {
    std::string_view text = state.line();
    state.declaredCount = parseLeadingInteger(text).value_or(0);
    state.declaredLength = parseLeadingInteger(text).value_or(0);
}

bool holdsOnlySpace(std::string_view line) {
    return skipWhite(line).empty();
}

/// Once an entry holds its declared number of characters, the next line starts the next entry;
/// that line stays the current line.
EntryEnd endOfSequentialEntry(ReaderState& state) {
    // For example, with declaredLength 20 and 10 characters per line, the name line counts 10 and
    // the next line reaches 20 and is added. The line after that ends the entry without being
    // added.
    if (state.countedLength >= state.declaredLength)
        return {true, false, false};
    state.countedLength += countSequenceChars(state.line());
    return {};
}

} // namespace

void readPhylipSequential(ReaderState& state) {
    readDeclaredCounts(state);
    state.readLine();
    while (!state.allDone) {
        while (!state.atEnd() && holdsOnlySpace(state.line()))
            state.readLine();
        if (state.atEnd())
            break;
        std::string& line = state.line();
        const std::string entryName = line.substr(0, kNameWidth);
        // The name columns are blanked, so the entry's first line adds and counts only the text
        // after them.
        line.replace(0, entryName.size(), entryName.size(), ' ');
        state.countedLength = countSequenceChars(line);
        state.entryLoop(0, true, endOfSequentialEntry, entryName);
        if (state.atEnd())
            state.allDone = true;
    }
    state.allDone = true;
}

void readPhylipInterleaved(ReaderState& state) {
    readDeclaredCounts(state);
    std::int64_t lineNumber = 0;
    while (state.readLine()) {
        const std::string_view line = state.line();
        // Blank lines neither add text nor advance the row count; pieces of a long line follow the
        // row before them.
        if (holdsOnlySpace(line) || state.continued()) {
            if (state.continued() && state.storing)
                state.appendText(line);
            continue;
        }
        // The first declaredCount rows name the taxa and carry their first characters after the
        // name field.
        if (lineNumber < state.declaredCount) {
            if (state.entryCount < INT16_MAX)
                ++state.entryCount;
            state.storing = !state.listing() && state.entryCount == state.choice;
            if (state.listing()) {
                state.listName(line.substr(0, kNameWidth));
            } else if (state.storing) {
                state.appendText(textFrom(line, kNameWidth));
                state.setName(skipWhite(line.substr(0, kNameWidth)));
            }
        } else if (state.listing()) {
            // When listing, all the names are known after the first block.
            break;
        } else {
            // Later rows go to the taxa in turn. For example, with 3 taxa and choice 2, rows 4, 7
            // and 10 are stored, since 4 % 3 == 1.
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
