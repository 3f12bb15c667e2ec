/*
 * Lays the plasmid out afresh for each page with layOutMap and hands the layout to a
 * StandardDrawing. The drawing keeps the measurer by reference, so the measurer must outlive it.
 */
#include "core/map/standard/standard_layout.h"

#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/standard_drawing.h"

namespace orbicle {

std::unique_ptr<MapDrawing> StandardLayout::arrange(const PlasmidManager& plasmid,
                                                    const TextMeasurer& measurer,
                                                    const MapPageSpec& page) const {
    return std::make_unique<StandardDrawing>(layOutMap(plasmid, measurer, page), measurer);
}

} // namespace orbicle
