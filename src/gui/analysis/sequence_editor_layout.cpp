/*
 * Maps sequence positions to editor lines and character columns and back, and filters typed or
 * pasted characters to accepted bases.
 */
#include "gui/analysis/sequence_editor_layout.h"

#include <algorithm>

namespace orbicle::sequence_editor {

bool isAcceptedBase(char c) {
    return c != '\0' && kAcceptedBases.find(c) != std::string_view::npos;
}

std::string filterPastedText(std::u16string_view text) {
    std::string filtered;
    filtered.reserve(text.size());
    for (char16_t c : text) {
        // Text after the first zero character is dropped.
        if (c == 0)
            break;
        const bool ascii = c < 0x80;
        filtered += ascii && isAcceptedBase(static_cast<char>(c)) ? static_cast<char>(c) : '-';
    }
    return filtered;
}

std::int32_t lineOf(std::int32_t position) {
    return position / kBasesPerLine;
}

int columnOf(std::int32_t position) {
    const int k = position % kBasesPerLine;
    // Example: position 73 gives k = 23, group 2, offset 3, so column 7 + 11 * 2 + 3 = 32.
    return kNumberColumns + (kGroupSize + 1) * (k / kGroupSize) + k % kGroupSize;
}

std::int32_t lineCount(std::int32_t length) {
    return length / kBasesPerLine + 1;
}

std::int32_t positionAt(int column, std::int32_t line, std::int32_t length) {
    const int col = std::max(0, column - kNumberColumns);
    const std::int64_t position = std::int64_t(line) * kBasesPerLine + col - col / (kGroupSize + 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, length));
}

} // namespace orbicle::sequence_editor
