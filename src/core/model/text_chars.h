#pragma once

#include <string_view>

namespace orbicle {

// The two kinds of white space the readers know. They differ on purpose: column layouts pad
// with spaces and tabs only, so a form feed or vertical tab there is content, while free text
// and counts are read as the C library reads them.

/// Space or tab: the padding of column layouts (GenBank lines and feature tables, the fields
/// of the enzyme editor).
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// White space of the C library in the "C" locale: space, tab, line feed, vertical tab, form
/// feed, carriage return. Lines as the line readers hand them out hold no line ends, so within
/// a line this is space, tab, vertical tab and form feed.
constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// `text` without leading and trailing blanks.
constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace orbicle
