#pragma once

#include "core/analysis/enzyme.h"
#include "core/model/result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orbicle {

class EnzymeList;

/// Largest import text accepted; a real list is a few tens of kilobytes.
constexpr std::size_t kMaxEnzymeImportBytes = std::size_t(64) << 20;
/// Longest token of the import text.
constexpr std::size_t kMaxEnzymeImportToken = 79;

/// The import text: whitespace-separated tokens, first the number of enzymes N, then N pairs
/// of name and pattern. The first '!' in a pattern marks the top-strand cut and is removed;
/// a pattern without one cuts before its first letter.
///
/// Implementation notes: N must be a whole decimal token greater than 0; a token longer than
/// 79 characters, or fewer than N pairs, fail the whole text. Tokens after the N pairs are
/// ignored. Patterns are taken as written (no alphabet check). The count is not used to
/// allocate anything. On failure `into` may hold the entries read so far, and the result says
/// what failed and on which line.
Result parseEnzymeImportText(std::string_view text, EnzymeList& into);

/// An imported entry: `pattern` with '!' at the cut.
Enzyme enzymeFromImportPattern(std::string name, std::string_view pattern);

} // namespace orbicle
