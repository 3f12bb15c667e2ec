/*
 * Converts a map style to and from its lowercase name; an unknown name yields no style.
 */
#include "core/map/map_style.h"

namespace orbicle {

std::string_view mapStyleName(MapStyle style) {
    return style == MapStyle::Classic ? "classic" : "standard";
}

std::optional<MapStyle> mapStyleFromName(std::string_view name) {
    if (name == "standard")
        return MapStyle::Standard;
    if (name == "classic")
        return MapStyle::Classic;
    return std::nullopt;
}

} // namespace orbicle
