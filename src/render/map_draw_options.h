#pragma once

#include "core/map/plasmid_layout.h"
#include "core/map/reading_tracks.h"

namespace orbicle {

/// How a map is drawn: by the layout its owner chose (the document's or the command's), and
/// whether circular bands of the stored geometry are outlined with true arcs, and what the
/// map shows of the sequence inside its backbone.
struct MapDrawOptions {
    const PlasmidLayout& layout;
    bool geometricArcs = true;
    ReadingTracks reading{};
};

} // namespace orbicle
