#pragma once

#include <cstddef>
#include <cstdint>

namespace orbicle {

class EnzymeList;
class MarkerObject;

/// Where an enzyme entry cuts the two strands, as numbers of pattern letters before each cut,
/// both counted on the top strand from the first letter of the entry's pattern. A cut before
/// the pattern is negative, one after it is beyond the pattern's length.
struct EnzymeCutOffsets {
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const EnzymeCutOffsets&, const EnzymeCutOffsets&) = default;
};

/// The two cuts of entry `index`. The top cut is the entry's own. The bottom cut comes from
/// the entry of the same name that holds the reverse complement of its recognition site (the
/// pattern without the N letters that only reach out to a cut): that entry's cut, read back on
/// this strand. A palindromic site is its own reverse complement; an entry without such a
/// partner is taken as palindromic, its bottom cut the mirror of its top cut.
EnzymeCutOffsets enzymeCutOffsets(const EnzymeList& enzymes, std::size_t index);

/// Where a restriction site cuts, as numbers of bases before each cut on the top strand. The
/// positions are not taken modulo the length: a site across the origin of a circular plasmid
/// may give cuts below 0 or beyond the length.
struct SiteCuts {
    std::int64_t top = 0;
    std::int64_t bottom = 0;

    /// Signed as the overhang of a sticky end: negative for a 5' overhang, positive for a 3'
    /// overhang, 0 for a blunt cut.
    std::int64_t overhang() const { return top - bottom; }

    friend bool operator==(const SiteCuts&, const SiteCuts&) = default;
};

/// The cuts of a site marker on a plasmid of `length` bases. The enzyme comes from the list
/// entry the marker names when that entry still fits the marker (same site length, a cut at
/// the marker's position), else from the first entry with the marker's label as name that
/// fits; without one (no list, or a list changed since labelling) the site is taken as
/// palindromic. The top cut is the marker's position, taken the short way round from the site
/// start so that a site across the origin keeps its cuts beside it.
SiteCuts siteCutsOf(const MarkerObject& marker, std::int32_t length, const EnzymeList* enzymes);

} // namespace orbicle
