#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// A marker's cut drawn in one block of the sequence listing.
struct ListingMark {
    enum class Strand {
        Both,  ///< an ordinary marker: a line through both strands, label above
        Top,   ///< a site's top-strand cut: a line through the top strand, label above
        Bottom ///< a site's bottom-strand cut: a line through the bottom strand, label below
    };
    std::int32_t offset = 0; ///< the cut lies in the gap before base `offset` of the block
    Strand strand = Strand::Both;
    std::string label;

    friend bool operator==(const ListingMark&, const ListingMark&) = default;
};

/// Where a mark's label is written: its label line, counted from the strands outwards, and the
/// cell of its first letter.
struct ListingLabelPlace {
    std::int32_t line = 0;
    std::int32_t cell = 0;

    friend bool operator==(const ListingLabelPlace&, const ListingLabelPlace&) = default;
};

/// One block of 50 bases of the listing: the number, both strands with one colour per base,
/// and the cut marks.
struct ListingBlock {
    std::int32_t start = 0; ///< index of the block's first base
    std::string number;     ///< the first base counted from 1, formatted as "%4ld"
    std::string top;        ///< the bases as stored
    std::string bottom;     ///< their upper-case complements, '-' for other letters
    /// The residues of the coding sequences under their codons' middle bases, one character
    /// per base; empty when no codon's middle lies in the block.
    std::string residues;
    std::vector<ColorRef> colors;
    std::vector<ListingMark> marks;
    std::vector<ListingLabelPlace> labelPlaces; ///< one per mark
    std::int32_t labelLinesAbove = 1;           ///< label lines the block needs above the strands
    std::int32_t labelLinesBelow = 1;           ///< and below them
};

} // namespace orbicle
