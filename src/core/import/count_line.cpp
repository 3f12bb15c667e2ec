/*
 * Reads integers the way "%d" does, one at a time from the front of a string view, and pairs the
 * first two into a CountLine. parseCountLine passes the same view to parseLeadingInteger twice, so
 * where the first call stops sets where the second starts. Any text after the second number is
 * ignored.
 */
#include "core/import/count_line.h"
#include "core/model/text_chars.h"

#include <limits>

namespace orbicle {

std::optional<std::int32_t> parseLeadingInteger(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Saturating at one past the int32 maximum keeps any number of digits from overflowing. A
        // negated "2147483648" still comes out as exactly -2147483648.
        if (value > kLimit)
            value = kLimit + 1;
        ++i;
    }
    // With no digits nothing is consumed, not even a sign or spaces, so the caller's view is
    // unchanged.
    if (i == digitsStart)
        return std::nullopt;
    text.remove_prefix(i);
    if (negative)
        value = -value;
    // A positive overflow becomes 2147483647.
    if (value > kLimit)
        value = kLimit;
    if (value < std::numeric_limits<std::int32_t>::min())
        value = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::optional<CountLine> parseCountLine(std::string_view text) {
    const auto first = parseLeadingInteger(text);
    if (!first)
        return std::nullopt;
    const auto second = parseLeadingInteger(text);
    if (!second)
        return std::nullopt;
    return CountLine{*first, *second};
}

} // namespace orbicle
