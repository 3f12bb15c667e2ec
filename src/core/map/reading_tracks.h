#pragma once

#include "core/sequence/orf_finder.h"

#include <cstdint>

namespace orbicle {

/// What a circular standard map shows of the sequence inside its backbone: the open reading
/// frames as thin arrows on a ring of their own, and a sliding-window GC plot on the ring inside
/// that. A view option: never stored with the plasmid.
struct ReadingTracks {
    bool orfs = false;
    /// Frames of 100 codons or more, from ATG, by the bacterial code (table 11), as most
    /// plasmids are read.
    OrfOptions orfOptions{.minCodons = 100, .table = 11};
    /// Bases per window of the GC plot; 0 draws no plot, kAutomaticGcWindow the window
    /// defaultGcWindow gives for the sequence.
    std::int32_t gcWindow = 0;

    static constexpr std::int32_t kAutomaticGcWindow = -1;

    bool any() const { return orfs || gcWindow != 0; }
    friend bool operator==(const ReadingTracks&, const ReadingTracks&) = default;
};

/// The GC plot's window for a sequence of `length` bases unless one is chosen: a hundredth of
/// the sequence, from 50 to 5000 bases, never more than the sequence.
std::int32_t defaultGcWindow(std::int32_t length);

} // namespace orbicle
