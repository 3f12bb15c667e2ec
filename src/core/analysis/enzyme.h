#pragma once

#include <cstdint>
#include <string>

namespace orbicle {

/// One restriction enzyme: its name and recognition pattern with the top-strand cut.
struct Enzyme {
    std::string name;
    std::string site;            ///< pattern letters without the cut marker, case as entered
    std::uint16_t cutOffset = 0; ///< pattern letters before the top-strand cut
    std::uint16_t siteLength = 0;
    bool userDefined = false;
    std::int16_t twinIndex = -1; ///< first earlier entry with the same site and cut, or -1

    /// The pattern as shown to the user: the site with the marker inserted at the cut. A cut
    /// beyond the end of the site (only possible in a damaged file) puts the marker last.
    std::string patternWithMarker(char marker = '^') const;

    /// Same name, site, cut and site length; the flags and the twin do not count.
    friend bool operator==(const Enzyme& a, const Enzyme& b) {
        return a.name == b.name && a.site == b.site && a.cutOffset == b.cutOffset &&
               a.siteLength == b.siteLength;
    }
};

} // namespace orbicle
