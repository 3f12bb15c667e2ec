#pragma once

#include "core/analysis/site_cuts.h"

#include <cstdint>

namespace orbicle {

class MarkerObject;

/// One fragment of a digest at the site markers on the map. Positions count from 0 inside the
/// program; people read them counted from 1.
struct DigestFragment {
    std::int32_t leftSite = 0;  ///< first base of the left marker's site; 0 without one
    std::int32_t rightSite = 0; ///< first base of the right marker's site; 0 without one
    std::int32_t size = 0;      ///< length in base pairs
    std::int32_t start = 0;     ///< first base: the left marker's cut position
    std::int32_t end = 0;       ///< last base
    const MarkerObject* leftMarker = nullptr;  ///< null at the start of a linear molecule
    const MarkerObject* rightMarker = nullptr; ///< null at the end of a linear molecule
    SiteCuts leftCuts;  ///< both strands' cuts at the left end, when it has a marker
    SiteCuts rightCuts; ///< both strands' cuts at the right end, when it has a marker
};

} // namespace orbicle
