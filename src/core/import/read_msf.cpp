/*
 * Reads one entry of an alignment. In the header, each line with "Name: " counts one entry or
 * lists its name, and a line with "//" ends the header. In the body, lines that begin with the
 * chosen entry's name add the text after it. The input is rewound first, so reading starts at the
 * file's first line.
 */
#include "core/import/format_readers.h"
#include "core/model/text_chars.h"

namespace orbicle {

namespace {

constexpr std::string_view kNameTag = "Name: ";

std::string_view firstWord(std::string_view text) {
    text = skipWhite(text);
    const std::size_t end = text.find_first_of(" \t\v\f");
    return text.substr(0, end);
}

} // namespace

void readMsf(ReaderState& state) {
    state.input().rewind();
    std::string key;
    bool inHeader = true;
    while (state.readLine()) {
        std::string_view line = state.line();
        if (inHeader) {
            if (line.find("//") != std::string_view::npos) {
                if (state.listing())
                    break;
                inHeader = false;
                continue;
            }
            const std::size_t tag = line.find(kNameTag);
            // A piece that continues a long line is never taken as a new name line.
            if (tag == std::string_view::npos || state.continued())
                continue;
            if (state.entryCount < INT16_MAX)
                ++state.entryCount;
            const std::string_view text = line.substr(tag + kNameTag.size());
            if (state.listing()) {
                state.listName(text);
            } else if (state.entryCount == state.choice) {
                // Only the first word after "Name: " becomes the key that body lines are matched
                // against.
                key.assign(firstWord(text));
                state.setName(key);
            }
            continue;
        }
        // An empty key means the chosen entry was not named in the header, so no body line can
        // match.
        if (key.empty())
            break;
        const std::string_view rest = skipWhite(line);
        if (state.continued() || rest.substr(0, key.size()) != key)
            continue;
        const std::string_view after = rest.substr(key.size());
        // The key must be followed by a blank or end the line, so a key "a1" does not take the
        // line of "a12"; the one blank after it is skipped.
        if (after.empty() || isBlank(after[0]))
            state.appendText(textFrom(after, 1));
    }
    state.allDone = true;
}

} // namespace orbicle
