#pragma once

#include "core/analysis/digest_fragment.h"

#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// One piece of a strand in the end drawing of a digest fragment.
struct DigestStrandPiece {
    enum class Kind {
        Bases, ///< one letter per cell, regular or bold
        Fixed, ///< a fixed string such as "5'---", drawn in the regular font
        Cut    ///< a cut mark in the gap before the next cell
    };
    Kind kind = Kind::Fixed;
    std::string text;
    bool bold = false;

    friend bool operator==(const DigestStrandPiece&, const DigestStrandPiece&) = default;
};

/// Both strands at the two ends of a fragment, over the recognition site and both cuts. Bold
/// bases belong to the fragment, regular ones to its neighbour; each strand is cut where the
/// enzyme cuts it (the fragment's leftCuts and rightCuts).
struct DigestEndDrawing {
    std::vector<DigestStrandPiece> top;
    std::vector<DigestStrandPiece> bottom;
};

/// The end drawing of a fragment from the sequence's bases. Positions outside the sequence
/// wrap around it, so a site across the origin reads on from the end into the beginning.
DigestEndDrawing buildDigestEndDrawing(const DigestFragment& fragment, std::string_view bases);

/// The complementary base of the digest drawing: A-T, C-G, G-C, T/U-A, anything else X;
/// lower case counts as upper case.
char digestComplement(char base);

/// A strand as plain text: bases and fixed strings as they are, a cut as '|'.
std::string digestStrandText(const std::vector<DigestStrandPiece>& strand);

} // namespace orbicle
