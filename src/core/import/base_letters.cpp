/*
 * Scans a sequence for bytes outside kBaseLetters. When there are any, it builds a warning with
 * their total count and each distinct byte once, in order of first appearance, with unprintable
 * bytes shown as \xHH escapes.
 */
#include "core/import/base_letters.h"

#include <array>
#include <cstdio>

namespace orbicle {

std::string nonBaseWarning(std::string_view sequence) {
    std::array<bool, 256> isBase{};
    for (char c : kBaseLetters)
        isBase[static_cast<unsigned char>(c)] = true;
    std::array<bool, 256> seen{};
    std::size_t count = 0;
    std::string shown;
    for (char c : sequence) {
        const auto byte = static_cast<unsigned char>(c);
        if (isBase[byte])
            continue;
        ++count;
        // count includes repeats while shown lists each byte once, so "A-C-*" gives 3 and "-*".
        if (seen[byte])
            continue;
        seen[byte] = true;
        if (byte >= 0x20 && byte < 0x7F) {
            shown.push_back(c);
        } else {
            // The four escape characters and the terminating 0 fit in 8 bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
            shown += escaped;
        }
    }
    if (count == 0)
        return {};
    return "the sequence holds " + std::to_string(count) + " character" + (count == 1 ? "" : "s") +
           " that " + (count == 1 ? "is no base" : "are no bases") + ": \"" + shown + "\"";
}

} // namespace orbicle
