#pragma once

#include "core/model/geometry_types.h"

namespace orbicle {

class PlasmidManager;

/// The area a drawing of the plasmid covers, in map units: the square around the centre with
/// half side radius plus line thickness, joined with every object's drawn area (a text's label
/// box; a marker's label box and leader; an arc's label, leader and band).
Rect mapExtent(const PlasmidManager& plasmid);

} // namespace orbicle
