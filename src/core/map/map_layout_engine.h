#pragma once

#include "core/map/map_layout.h"

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// The page a standard layout is made for.
struct MapPageSpec {
    Rect area; ///< in map units; the map is centred in it and kept inside its margins
    /// Names may be written along their bands (the canvas turns text); otherwise every
    /// feature name goes outside with a leader.
    bool bandText = true;
};

/// Lays the plasmid's map out on the page in the standard style: a backbone as large as the
/// labels around it allow, features as coloured bands stacked on rings where they overlap,
/// labels spread around the backbone without overlapping anything, crowds grouped, the title
/// and size inside, position ticks (a ruler under a linear map). The plasmid is not changed.
MapLayout layOutMap(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                    const MapPageSpec& page);

} // namespace orbicle
