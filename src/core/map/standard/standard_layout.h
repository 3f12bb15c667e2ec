#pragma once

#include "core/map/plasmid_layout.h"

namespace orbicle {

/// The standard map: laid out afresh for every page it fills, with features stacked on rings
/// (arcs may overlap) and labels spread around the backbone. The stored label geometry is each
/// label beside its site, unclustered: the standard map does not draw it.
class StandardLayout : public PlasmidLayout {
  public:
    MapStyle style() const override { return MapStyle::Standard; }
    bool fillsPage() const override { return true; }
    std::unique_ptr<MapDrawing> arrange(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                                        const MapPageSpec& page) const override;

  protected:
    StoredLayoutRules storedRules() const override {
        return {.clustersLabels = false, .arcsMustNotOverlap = false};
    }
};

} // namespace orbicle
