#include "core/map/classic/classic_drawing.h"

#include "core/map/classic/map_extent.h"
#include "core/map/classic/map_renderer.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

namespace orbicle {

namespace {

/// Kept free around the extent when a picture is fitted to it, so the outermost lines show.
constexpr std::int32_t kFitMargin = 2;

} // namespace

ClassicDrawing::ClassicDrawing(const PlasmidManager& plasmid, bool geometricArcs)
    : plasmid_(plasmid), geometricArcs_(geometricArcs), extent_(mapExtent(plasmid)) {}

Rect ClassicDrawing::fitBounds() const {
    return extent_.inflated(kFitMargin, kFitMargin);
}

void ClassicDrawing::draw(Canvas& canvas) const {
    // The stored label boxes were measured with the plasmid's measurer; runs drawn with it
    // land where the boxes expect them.
    MapRenderer(canvas, plasmid_.measurer(), geometricArcs_).drawPlasmid(plasmid_);
}

const ObjectBase* ClassicDrawing::objectAt(Point point) const {
    return plasmid_.objectAtPoint(point);
}

std::vector<Rect> ClassicDrawing::boxesOf(const ObjectBase& object) const {
    return {object.bounds};
}

Rect ClassicDrawing::bandBoxOf(const ObjectBase& object) const {
    if (object.kind() != ObjectKind::Arc)
        return {};
    return static_cast<const ArcObject&>(object).geometry.box;
}

} // namespace orbicle
