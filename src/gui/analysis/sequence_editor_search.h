#pragma once

#include <cstdint>
#include <string_view>

namespace orbicle::sequence_editor {

/// Whether a pattern letter matches a sequence letter, both taken in upper case: equal
/// letters match, an ambiguity code also matches the bases and codes it covers, N matches
/// anything. T and U match each other only through the codes.
bool patternLetterMatches(char patternLetter, char sequenceLetter);

/// The first position at or after `start` where the pattern matches, reading on across the
/// end of the sequence into its beginning (by at most the pattern length, and at most once
/// round); -1 when there is none. An empty pattern is never found.
std::int32_t findPattern(std::string_view bases, std::string_view pattern, std::int32_t start);

} // namespace orbicle::sequence_editor
