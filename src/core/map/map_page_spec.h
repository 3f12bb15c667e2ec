#pragma once

#include "core/map/reading_tracks.h"
#include "core/model/geometry_types.h"

namespace orbicle {

/// The page a map is drawn for.
struct MapPageSpec {
    Rect area; ///< in map units; a standard map is centred in it and kept inside its margins
    /// Names may be written along their bands (the canvas turns text); otherwise every
    /// feature name goes outside with a leader.
    bool bandText = true;
    /// Circular bands of the stored geometry are outlined with true arcs.
    bool geometricArcs = true;
    /// The open reading frames and GC plot a circular standard map shows inside its backbone.
    ReadingTracks reading;
};

} // namespace orbicle
