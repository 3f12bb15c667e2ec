#pragma once

#include "core/map/plasmid_layout.h"

namespace orbicle {

/// The classic map: the geometry stored in the map objects, drawn as it is. Arcs share one ring
/// and may not overlap; crowded labels are arranged in clusters.
class ClassicLayout : public PlasmidLayout {
  public:
    MapStyle style() const override { return MapStyle::Classic; }
    bool fillsPage() const override { return false; }
    std::unique_ptr<MapDrawing> arrange(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                                        const MapPageSpec& page) const override;

  protected:
    StoredLayoutRules storedRules() const override {
        return {.clustersLabels = true, .arcsMustNotOverlap = true};
    }
};

} // namespace orbicle
