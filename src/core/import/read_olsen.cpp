/*
 * Reads one entry from a file whose header lines, each holding "): ", name the entries; the data
 * lines follow a line holding "identity:   Data:". The chosen entry's header gives a key (its text
 * before that ')') and an index (the first word of the line). Each data line holding both, with
 * the index before the key, adds the text after the key, with spaces made '.' and digits mapped
 * through kDigitCodes. The input is rewound first.
 */
#include "core/import/format_readers.h"

namespace orbicle {

namespace {

constexpr std::string_view kDataLine = "identity:   Data:";
constexpr std::string_view kDigitCodes = "~!@#$%^&*(";
// The index is cut to at most this many characters.
constexpr std::size_t kMaxIndexLength = 20;

struct OlsenKey {
    std::string key;
    std::string index;
};

/// The entry text of a header line: after the first '(', with the ')' of "): " made a space.
/// `closeAt` receives where that ')' was in the returned text.
std::string entryText(std::string_view line, std::size_t& closeAt) {
    // For example, "12 (abc def): foo" gives "abc def : foo" with closeAt 7. A line without '(' is
    // used whole.
    const std::size_t open = line.find('(');
    std::string text(open == std::string_view::npos ? line : line.substr(open + 1));
    closeAt = text.find("): ");
    if (closeAt != std::string::npos)
        text[closeAt] = ' ';
    return text;
}

/// Spaces between the first character and the last non-space before the first ':' become '_'.
std::string olsenName(std::string text) {
    // For example, in "abc def : foo" the ':' is at 8 and the last non-space before it is at 6, so
    // only the space at 3 becomes '_', giving "abc_def : foo". The first character is never
    // changed.
    std::size_t limit = text.find(':');
    if (limit == std::string::npos)
        limit = text.size();
    std::size_t lastSolid = 0;
    for (std::size_t i = 0; i < limit; ++i)
        if (text[i] != ' ')
            lastSolid = i;
    for (std::size_t i = 1; i < lastSolid; ++i)
        if (text[i] == ' ')
            text[i] = '_';
    return text;
}

OlsenKey keyOf(std::string_view line, const std::string& text, std::size_t closeAt) {
    OlsenKey result;
    // The key is the entry text up to the ')', with trailing spaces removed. With the example
    // above it is "abc def", and the index is "12".
    result.key = text.substr(0, closeAt);
    while (!result.key.empty() && result.key.back() == ' ')
        result.key.pop_back();
    std::string_view first = skipWhite(line);
    first = first.substr(0, first.find_first_of(" \t\v\f"));
    result.index.assign(first.substr(0, kMaxIndexLength));
    return result;
}

void addDataLine(ReaderState& state, const OlsenKey& entry) {
    const std::string_view line = state.line();
    const std::size_t keyAt = line.find(entry.key);
    if (keyAt == std::string_view::npos)
        return;
    const std::size_t indexAt = line.find(entry.index);
    // The index must end before the key starts, so a line where the key comes first adds nothing.
    if (indexAt == std::string_view::npos || indexAt + entry.index.size() >= keyAt)
        return;
    // Data starts ten characters after the key's start, so a line too short for that adds nothing.
    const std::size_t from = keyAt + 10;
    if (from >= line.size())
        return;
    std::size_t to = line.find(entry.key, from);
    // Data ends two characters before a repeat of the key, or at the line's end. A repeat closer
    // than two characters gives empty data.
    to = (to == std::string_view::npos) ? line.size() : (to >= from + 2 ? to - 2 : from);
    std::string data(line.substr(from, to - from));
    // Digit d becomes the d-th character of kDigitCodes; for example, '0' becomes '~'.
    for (char& c : data) {
        if (c == ' ')
            c = '.';
        else if (c >= '0' && c <= '9')
            c = kDigitCodes[static_cast<std::size_t>(c - '0')];
    }
    state.appendText(data);
}

} // namespace

void readOlsen(ReaderState& state) {
    state.input().rewind();
    OlsenKey chosen;
    bool inHeader = true;
    while (state.readLine()) {
        if (!inHeader) {
            // Data lines are used only when the chosen entry gave both a key and an index.
            if (!chosen.key.empty() && !chosen.index.empty())
                addDataLine(state, chosen);
            continue;
        }
        if (state.lineContains(kDataLine)) {
            // When listing, all the names came from the header, so reading stops at the data
            // marker. Without a chosen key there is nothing to read.
            if (state.listing() || chosen.key.empty())
                break;
            inHeader = false;
            continue;
        }
        if (!state.lineContains("): "))
            continue;
        if (state.entryCount < INT16_MAX)
            ++state.entryCount;
        std::size_t closeAt = 0;
        const std::string text = entryText(state.line(), closeAt);
        if (state.listing()) {
            state.listName(text);
        } else if (state.entryCount == state.choice) {
            state.setName(olsenName(text));
            chosen = keyOf(state.line(), text, closeAt);
        }
    }
    state.allDone = true;
}

} // namespace orbicle
