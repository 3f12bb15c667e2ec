// The geometry and label layout of a plasmid's map objects.
#include "core/model/plasmid_manager.h"

namespace orbicle {

// The map geometry is not built yet: arcs keep an empty outline and labels stay where they
// were placed. These are the places it plugs into.
void PlasmidManager::ComputeArcGeometryNow() {}

void PlasmidManager::LayoutLabelsNow() {}

void PlasmidManager::LayoutChangedObject(ObjectBase* object) { (void)object; }

} // namespace orbicle
