#pragma once

#include <cstdint>
#include <string_view>

namespace orbicle::sequence_editor {

/// The first position at or after `start` where the pattern matches, letters compared as in
/// the restriction site search (ambiguity codes, N matches anything), reading on across the
/// end of the sequence into its beginning (by at most the pattern length, and at most once
/// round); -1 when there is none. An empty pattern is never found.
std::int32_t findPattern(std::string_view bases, std::string_view pattern, std::int32_t start);

} // namespace orbicle::sequence_editor
