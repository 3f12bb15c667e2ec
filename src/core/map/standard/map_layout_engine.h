#pragma once

#include "core/map/map_page_spec.h"
#include "core/map/standard/map_layout.h"

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// Lays the plasmid's map out on the page in the standard style: a backbone as large as the
/// labels around it allow, features as coloured bands stacked on rings where they overlap,
/// labels spread around the backbone without overlapping anything, crowds grouped, the title
/// and size inside, position ticks (a ruler under a linear map). The plasmid is not changed.
MapLayout layOutMap(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                    const MapPageSpec& page);

} // namespace orbicle
