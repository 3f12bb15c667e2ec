/*
 * Builds text for written records: an entry's identifying word, an accession split from its
 * VERSION, one-line text, and text wrapped under prefixes.
 */
#include "core/import/record_text.h"

#include "core/model/text_chars.h"

namespace orbicle {

namespace {

constexpr std::size_t kLineWidth = 79;

std::string_view firstWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isSpace(text[end]))
        ++end;
    return text.substr(start, end - start);
}

} // namespace

std::string entryIdentifier(const SequenceData& data) {
    // The name is tried before the definition; a name of only spaces gives an empty word, so the
    // definition's first word is used.
    for (const std::string* text : {&data.name, &data.definition}) {
        const std::string word = singleLine(firstWord(*text));
        if (!word.empty())
            return word;
    }
    return "unnamed";
}

AccessionText splitAccession(std::string_view text) {
    // The padding lets " VERSION " match at the very start or end, so "VERSION X1" gives an empty
    // accession and version "X1".
    const std::string padded = " " + singleLine(text) + " ";
    constexpr std::string_view kVersion = " VERSION ";
    const std::size_t at = padded.find(kVersion);
    const std::string_view all(padded);
    if (at == std::string::npos)
        return {std::string(trimBlanks(all)), {}};
    return {std::string(trimBlanks(all.substr(0, at))),
            std::string(trimBlanks(all.substr(at + kVersion.size())))};
}

std::string singleLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return line;
}

void appendWrappedText(std::string& out, std::string_view firstPrefix,
                       std::string_view continuation, std::string_view text) {
    std::string_view prefix = firstPrefix;
    // Runs at least once, so empty text still writes the first prefix and a newline.
    do {
        const std::size_t width = kLineWidth - prefix.size();
        std::size_t end = text.size();
        if (end > width) {
            // Breaks at the last space at index width or before; with no space, or one only at
            // index 0, the text is cut hard at width. Width 67 with a space at 60 gives a
            // 60-character line.
            const std::size_t space = text.rfind(' ', width);
            end = space == std::string_view::npos || space == 0 ? width : space;
        }
        out += prefix;
        out += text.substr(0, end);
        out += '\n';
        text.remove_prefix(end);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        prefix = continuation;
    } while (!text.empty());
}

} // namespace orbicle
