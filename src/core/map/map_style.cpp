#include "core/map/map_style.h"

namespace orbicle {

namespace {

MapStyle& styleSetting() {
    static MapStyle style = MapStyle::Standard;
    return style;
}

} // namespace

MapStyle currentMapStyle() {
    return styleSetting();
}

void setCurrentMapStyle(MapStyle style) {
    styleSetting() = style;
}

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
