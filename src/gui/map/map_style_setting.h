#pragma once

#include "core/map/map_style.h"

namespace orbicle {

/// The map style the user chose, kept in the program's settings between runs.
MapStyle loadMapStyleSetting();
/// Makes the style the program's and remembers it.
void saveMapStyleSetting(MapStyle style);

} // namespace orbicle
