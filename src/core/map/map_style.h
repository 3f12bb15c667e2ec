#pragma once

#include <optional>
#include <string_view>

namespace orbicle {

/// How maps are laid out and drawn. `Standard` fits the map to its page, stacks overlapping
/// features on rings and spreads the labels around the circle; `Classic` uses the geometry
/// stored in the map objects, with one ring of arcs that may not overlap.
enum class MapStyle { Standard, Classic };

/// The style of the running program: the program sets it from its settings, the command-line
/// tool from its options. Standard unless set.
MapStyle currentMapStyle();
void setCurrentMapStyle(MapStyle style);

/// "standard" or "classic".
std::string_view mapStyleName(MapStyle style);
std::optional<MapStyle> mapStyleFromName(std::string_view name);

/// Sets a style for the lifetime of the scope and restores the previous one after.
class ScopedMapStyle {
  public:
    explicit ScopedMapStyle(MapStyle style) : previous_(currentMapStyle()) {
        setCurrentMapStyle(style);
    }
    ~ScopedMapStyle() { setCurrentMapStyle(previous_); }
    ScopedMapStyle(const ScopedMapStyle&) = delete;
    ScopedMapStyle& operator=(const ScopedMapStyle&) = delete;

  private:
    MapStyle previous_;
};

} // namespace orbicle
