#include "core/map/plasmid_layout.h"

#include "core/map/classic/classic_layout.h"
#include "core/map/classic/map_object_layout.h"
#include "core/map/standard/standard_layout.h"
#include "core/model/arc_object.h"
#include "core/model/marker_object.h"

namespace orbicle {

std::unique_ptr<PlasmidLayout> PlasmidLayout::create(MapStyle style) {
    switch (style) {
    case MapStyle::Classic:
        return std::make_unique<ClassicLayout>();
    case MapStyle::Standard:
        break;
    }
    return std::make_unique<StandardLayout>();
}

void PlasmidLayout::computeArcGeometry(PlasmidManager& plasmid) const {
    MapObjectLayout(plasmid, storedRules()).computeArcGeometry();
}

void PlasmidLayout::layoutLabels(PlasmidManager& plasmid) const {
    MapObjectLayout(plasmid, storedRules()).layoutLabels();
}

void PlasmidLayout::layoutChangedObject(PlasmidManager& plasmid, ObjectBase& object) const {
    MapObjectLayout(plasmid, storedRules()).layoutChangedObject(object);
}

MarkerObject* PlasmidLayout::offerMarker(PlasmidManager& plasmid,
                                         std::unique_ptr<MarkerObject> marker) const {
    return MapObjectLayout(plasmid, storedRules()).offerMarker(std::move(marker));
}

ArcObject* PlasmidLayout::offerArc(PlasmidManager& plasmid, std::unique_ptr<ArcObject> arc) const {
    return MapObjectLayout(plasmid, storedRules()).offerArc(std::move(arc));
}

bool PlasmidLayout::refusesArc(const PlasmidManager& plasmid, ArcObject& arc) const {
    return arcRefused(plasmid, arc, storedRules());
}

const ObjectLayout& defaultObjectLayout() {
    static const StandardLayout layout;
    return layout;
}

} // namespace orbicle
