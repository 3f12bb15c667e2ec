#pragma once

#include <optional>
#include <string_view>

namespace orbicle {

/// How maps are laid out and drawn. `Standard` fits the map to its page, stacks overlapping
/// features on rings and spreads the labels around the circle; `Classic` uses the geometry
/// stored in the map objects, with one ring of arcs that may not overlap. PlasmidLayout::create
/// makes the layout of a style.
enum class MapStyle { Standard, Classic };

/// "standard" or "classic".
std::string_view mapStyleName(MapStyle style);
std::optional<MapStyle> mapStyleFromName(std::string_view name);

} // namespace orbicle
