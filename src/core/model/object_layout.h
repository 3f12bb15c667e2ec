#pragma once

#include <memory>

namespace orbicle {

class ArcObject;
class MarkerObject;
class ObjectBase;
class PlasmidManager;

/// The geometry a plasmid stores in its map objects (label boxes, leader points, arc
/// outlines): computed whenever an object is added or changed, or the whole map is laid out
/// again. A plasmid holds the one its owner chose (a map layout, which decides the rules), so
/// the model never depends on how a map is drawn.
class ObjectLayout {
  public:
    virtual ~ObjectLayout() = default;

    /// The outline of every arc.
    virtual void computeArcGeometry(PlasmidManager& plasmid) const = 0;
    /// Every label placed afresh.
    virtual void layoutLabels(PlasmidManager& plasmid) const = 0;
    /// Lays out an object that was added or edited (a plasmid without length refuses it).
    virtual void layoutChangedObject(PlasmidManager& plasmid, ObjectBase& object) const = 0;
    /// See PlasmidManager::offerMarker and offerArc.
    virtual MarkerObject* offerMarker(PlasmidManager& plasmid,
                                      std::unique_ptr<MarkerObject> marker) const = 0;
    virtual ArcObject* offerArc(PlasmidManager& plasmid, std::unique_ptr<ArcObject> arc) const = 0;
    /// Whether a new or edited arc that overlaps another is refused.
    virtual bool arcsMustNotOverlap() const = 0;
    /// Whether the arc, about to be added, would be refused for overlapping an arc of the
    /// plasmid. On a linear plasmid the arc is first cut at the end of the sequence.
    virtual bool refusesArc(const PlasmidManager& plasmid, ArcObject& arc) const = 0;
};

/// The layout of a plasmid whose owner chose none: labels placed by their sites without
/// clusters, arcs free to overlap (the rules the standard map stores by).
const ObjectLayout& defaultObjectLayout();

} // namespace orbicle
