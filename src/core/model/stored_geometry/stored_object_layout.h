#pragma once

#include "core/model/object_layout.h"
#include "core/model/stored_geometry/stored_layout_rules.h"

namespace orbicle {

/// The geometry a plasmid stores in its map objects, computed by the rules of one layout:
/// labels placed by their sites, arc outlines, and, where the rules ask for it, crowded labels
/// clustered and overlapping arcs refused. With the default rules it is the layout of a
/// plasmid whose owner chose none.
class StoredObjectLayout : public ObjectLayout {
  public:
    void computeArcGeometry(PlasmidManager& plasmid) const final;
    void layoutLabels(PlasmidManager& plasmid) const final;
    void layoutChangedObject(PlasmidManager& plasmid, ObjectBase& object) const final;
    MarkerObject* offerMarker(PlasmidManager& plasmid,
                              std::unique_ptr<MarkerObject> marker) const final;
    ArcObject* offerArc(PlasmidManager& plasmid, std::unique_ptr<ArcObject> arc) const final;
    bool arcsMustNotOverlap() const final { return storedRules().arcsMustNotOverlap; }
    bool refusesArc(const PlasmidManager& plasmid, ArcObject& arc) const final;

  protected:
    virtual StoredLayoutRules storedRules() const { return {}; }
};

} // namespace orbicle
