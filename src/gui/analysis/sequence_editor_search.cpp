#include "gui/analysis/sequence_editor_search.h"

#include "core/analysis/site_letters.h"

namespace orbicle::sequence_editor {

std::int32_t findPattern(std::string_view bases, std::string_view pattern, std::int32_t start) {
    const auto length = static_cast<std::int64_t>(bases.size());
    const auto letters = static_cast<std::int64_t>(pattern.size());
    if (letters == 0 || length == 0)
        return -1;
    // The text read at a position is the rest of the sequence followed by its first W bases,
    // W being the pattern length limited to the sequence length, so an occurrence may run
    // across the end into the beginning.
    const std::int64_t wrap = letters < length ? letters : length;
    for (std::int64_t pos = start < 0 ? 0 : start; pos < length; ++pos) {
        if (letters > length - pos + wrap)
            continue;
        std::int64_t i = 0;
        while (i < letters && siteLetterMatches(pattern[i], bases[(pos + i) % length]))
            ++i;
        if (i == letters)
            return static_cast<std::int32_t>(pos);
    }
    return -1;
}

} // namespace orbicle::sequence_editor
