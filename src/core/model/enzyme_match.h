#pragma once

#include <cstdint>

namespace orbicle {

/// One occurrence of an enzyme's recognition site in a sequence.
struct EnzymeMatch {
    std::int32_t enzymeIndex = 0;  ///< index into the enzyme list
    std::int32_t sitePosition = 0; ///< 0-based index of the first base of the site
    std::int32_t cutPosition = 0;  ///< number of bases before the top-strand cut

    friend bool operator==(const EnzymeMatch&, const EnzymeMatch&) = default;
};

} // namespace orbicle
