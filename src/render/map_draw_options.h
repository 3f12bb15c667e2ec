#pragma once

#include "core/map/map_style.h"

namespace orbicle {

/// How a map is drawn: in which style, and (classic style) whether circular bands are
/// outlined with true arcs.
struct MapDrawOptions {
    MapStyle style = MapStyle::Standard;
    bool geometricArcs = true;
};

/// The options of the running program: its map style and its Geometric Arcs switch.
MapDrawOptions currentMapDrawOptions();

} // namespace orbicle
