#pragma once

#include "core/model/stored_geometry/stored_layout_rules.h"

#include <memory>
#include <span>

namespace orbicle {

class ArcObject;
class MarkerObject;
class ObjectBase;
class PlasmidManager;
struct MapFrame;
struct Rect;

/// Lays out the map objects of one plasmid: the arcs' outlines, each label placed by its site
/// and, where the rules ask for it, crowded labels arranged in clusters. An added or changed object
/// is laid out alone; an arc that may not overlap others is refused. The plasmid calls it from its
/// layout entry points; it works on the plasmid's object list and adds what it changes to the
/// plasmid's repaint area.
class MapObjectLayout {
  public:
    MapObjectLayout(PlasmidManager& plasmid, StoredLayoutRules rules)
        : plasmid_(plasmid), rules_(rules) {}

    /// The outline of every arc.
    void computeArcGeometry();
    /// Every label placed afresh, in list order; the clustered labels move behind the other
    /// objects, keeping their order.
    void layoutLabels();
    /// Lays out an object that was added or edited (a plasmid without length refuses it).
    void layoutChangedObject(ObjectBase& object);
    /// See PlasmidManager::offerMarker and offerArc.
    MarkerObject* offerMarker(std::unique_ptr<MarkerObject> marker);
    ArcObject* offerArc(std::unique_ptr<ArcObject> arc);
    /// Measures a marker's label again after its text grew, keeping the side of the box that
    /// faces the leader where it is; neither the marker nor its neighbours are placed again.
    void remeasureLabel(MarkerObject& marker);

  private:
    void layoutChangedMarker(MarkerObject& marker, bool fontShrank);
    void layoutChangedArc(ArcObject& arc, bool fontShrank);
    void clusterAround(MarkerObject& placed);
    void clusterFrom(MarkerObject& placed, std::span<MarkerObject* const> order, std::size_t first,
                     const MapFrame& frame);
    /// Whether the object being edited had a larger font before the edit.
    bool fontShrankBy(const ObjectBase& object) const;
    void reject(ObjectBase& object);
    void addToRepaintArea(const Rect& area);

    PlasmidManager& plasmid_;
    StoredLayoutRules rules_;
};

/// Whether the rules refuse the arc for overlapping an arc of the plasmid. On a linear plasmid
/// the arc is first cut at the end of the sequence.
bool arcRefused(const PlasmidManager& plasmid, ArcObject& arc, const StoredLayoutRules& rules);

/// See MapObjectLayout::remeasureLabel; the same under any rules.
void remeasureLabel(PlasmidManager& plasmid, MarkerObject& marker);

} // namespace orbicle
