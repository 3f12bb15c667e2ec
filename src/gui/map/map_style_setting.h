#pragma once

#include "core/map/map_style.h"

namespace orbicle {

/// The map style the user chose, kept in the program's settings between runs.
MapStyle loadMapStyleSetting();
/// Remembers the style for the next run.
void saveMapStyleSetting(MapStyle style);

} // namespace orbicle
