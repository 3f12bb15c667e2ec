#include "core/map/classic/classic_layout.h"

#include "core/map/classic/classic_drawing.h"

namespace orbicle {

// Builds the drawing straight from stored plasmid geometry. The measurer is unused, and only the
// page's geometric-arcs flag is passed on.
std::unique_ptr<MapDrawing> ClassicLayout::arrange(const PlasmidManager& plasmid,
                                                   const TextMeasurer&,
                                                   const MapPageSpec& page) const {
    return std::make_unique<ClassicDrawing>(plasmid, page.geometricArcs);
}

} // namespace orbicle
