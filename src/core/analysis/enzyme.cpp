/*
 * Builds the displayed enzyme pattern by inserting a marker into the site at the cut, clamped to
 * its end.
 */
#include "core/analysis/enzyme.h"

#include <algorithm>

namespace orbicle {

std::string Enzyme::patternWithMarker(char marker) const {
    std::string pattern = site;
    const std::size_t at = std::min<std::size_t>(cutOffset, pattern.size());
    pattern.insert(pattern.begin() + static_cast<std::ptrdiff_t>(at), marker);
    return pattern;
}

} // namespace orbicle
