/*
 * Implements the ObjectLayout interface by building a short-lived MapObjectLayout over the given
 * plasmid with this layout's storedRules() on each call, so no layout state outlives a call.
 * Subclasses change behaviour only by overriding storedRules(); the default rules leave both
 * clustering and overlap refusal off.
 */
#include "core/model/stored_geometry/stored_object_layout.h"

#include "core/model/arc_object.h"
#include "core/model/marker_object.h"
#include "core/model/stored_geometry/map_object_layout.h"

namespace orbicle {

void StoredObjectLayout::computeArcGeometry(PlasmidManager& plasmid) const {
    MapObjectLayout(plasmid, storedRules()).computeArcGeometry();
}

void StoredObjectLayout::layoutLabels(PlasmidManager& plasmid) const {
    MapObjectLayout(plasmid, storedRules()).layoutLabels();
}

void StoredObjectLayout::layoutChangedObject(PlasmidManager& plasmid, ObjectBase& object) const {
    MapObjectLayout(plasmid, storedRules()).layoutChangedObject(object);
}

MarkerObject* StoredObjectLayout::offerMarker(PlasmidManager& plasmid,
                                              std::unique_ptr<MarkerObject> marker) const {
    return MapObjectLayout(plasmid, storedRules()).offerMarker(std::move(marker));
}

ArcObject* StoredObjectLayout::offerArc(PlasmidManager& plasmid,
                                        std::unique_ptr<ArcObject> arc) const {
    return MapObjectLayout(plasmid, storedRules()).offerArc(std::move(arc));
}

bool StoredObjectLayout::refusesArc(const PlasmidManager& plasmid, ArcObject& arc) const {
    return arcRefused(plasmid, arc, storedRules());
}

const ObjectLayout& defaultObjectLayout() {
    // A function-local static: the language makes its first construction thread-safe, and every
    // caller gets a reference to the same object.
    static const StoredObjectLayout layout;
    return layout;
}

} // namespace orbicle
