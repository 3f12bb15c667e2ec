/*
 * Builds the layout object for a chosen map style.
 */
#include "core/map/plasmid_layout.h"

#include "core/map/classic/classic_layout.h"
#include "core/map/standard/standard_layout.h"

namespace orbicle {

std::unique_ptr<PlasmidLayout> PlasmidLayout::create(MapStyle style) {
    switch (style) {
    case MapStyle::Classic:
        return std::make_unique<ClassicLayout>();
    case MapStyle::Standard:
        // Standard breaks out of the switch, so it, and any value not matched, gets the standard
        // layout.
        break;
    }
    return std::make_unique<StandardLayout>();
}

} // namespace orbicle
