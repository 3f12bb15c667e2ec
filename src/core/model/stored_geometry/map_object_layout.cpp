/*
 * Computes and updates the geometry a plasmid stores in its map objects: arc outlines, label
 * placement and label clusters. The whole-map passes rebuild every arc or every label. The
 * changed-object and offer paths handle one object, then either cluster around it or, if its font
 * shrank, ask the plasmid to lay out all labels again. Each step that moves an object adds the
 * object's repaint area both before and after the change, so the plasmid's repaint area covers the
 * old and the new place. A changed object that cannot stay is taken out with takeQuietly and kept
 * in the plasmid's rejected list.
 */
#include "core/model/stored_geometry/map_object_layout.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/stored_geometry/arc_interference.h"
#include "core/model/stored_geometry/arc_interference_listener.h"
#include "core/model/stored_geometry/arc_outline.h"
#include "core/model/stored_geometry/label_cluster.h"
#include "core/model/stored_geometry/label_placement.h"
#include "core/model/stored_geometry/map_frame.h"

#include <algorithm>
#include <utility>

namespace orbicle {

namespace {

/// Arc labels inside the circle are placed alone; all other marker and arc labels crowd the
/// same ring or line and are arranged in clusters.
bool clustersLabel(const ObjectBase& object, const MapFrame& frame) {
    switch (object.kind()) {
    case ObjectKind::Marker:
        return true;
    case ObjectKind::Arc:
        return frame.linear || frame.arcsOutside;
    case ObjectKind::Text:
        break;
    }
    // Reached only for Text, so text objects never join a cluster.
    return false;
}

/// Whether `object` may join the cluster of `placed`: marker labels and outside arc labels
/// share the ring; in a linear map markers (above the line) and arcs (below) never mix.
bool mayJoinClusterOf(const MarkerObject& placed, const MarkerObject& object,
                      const MapFrame& frame) {
    const bool placedIsArc = placed.kind() == ObjectKind::Arc;
    // Cases. Circular map with arcs outside: markers and arcs join each other's clusters. Linear
    // map: a marker joins only a marker's cluster, and an arc only an arc's. Circular map with
    // arcs inside: a marker joins any cluster, and an arc joins only when `placed` is an arc.
    switch (object.kind()) {
    case ObjectKind::Marker:
        return !(frame.linear && placedIsArc);
    case ObjectKind::Arc:
        return (!frame.linear && frame.arcsOutside) || placedIsArc;
    case ObjectKind::Text:
        break;
    }
    return false;
}

} // namespace

void MapObjectLayout::addToRepaintArea(const Rect& area) {
    // The area only grows here; layoutLabels empties it when it starts.
    plasmid_.repaintArea_ = plasmid_.repaintArea_.united(area);
}

void MapObjectLayout::reject(ObjectBase& object) {
    // An object the plasmid does not hold is ignored. Otherwise its area is recorded while it
    // still has its current geometry, and ownership then moves to the rejected list.
    const int index = plasmid_.indexOf(&object);
    if (index < 0)
        return;
    addToRepaintArea(repaintAreaOf(object));
    plasmid_.rejected_.push_back(plasmid_.takeQuietly(static_cast<std::size_t>(index)));
}

void MapObjectLayout::clusterFrom(MarkerObject& placed, std::span<MarkerObject* const> order,
                                  std::size_t first, const MapFrame& frame) {
    // With clustering off, every label keeps the place placeLabel gave it.
    if (!rules_.clustersLabels)
        return;
    LabelCluster cluster(frame, placed);
    cluster.gather(order, first, [&placed, &frame](const MarkerObject& object) {
        return mayJoinClusterOf(placed, object, frame);
    });
    addToRepaintArea(cluster.repaintArea());
}

void MapObjectLayout::computeArcGeometry() {
    // A plasmid without length keeps its arcs' outlines unchanged.
    if (plasmid_.length <= 0)
        return;
    const MapFrame frame = MapFrame::of(plasmid_);
    for (const auto& object : plasmid_.objects_) {
        if (object->kind() != ObjectKind::Arc)
            continue;
        auto& arc = static_cast<ArcObject&>(*object);
        // Adding the area before and after computeArcOutline covers both the old and the new
        // outline.
        addToRepaintArea(repaintAreaOf(arc));
        computeArcOutline(arc, frame);
        addToRepaintArea(repaintAreaOf(arc));
    }
}

void MapObjectLayout::layoutLabels() {
    // Emptied first, so afterwards the area holds only what this pass touched, even when the
    // plasmid has no length.
    plasmid_.repaintArea_ = Rect{};
    if (plasmid_.length <= 0)
        return;
    const MapFrame frame = MapFrame::of(plasmid_);
    const TextMeasurer& textMeasurer = plasmid_.measurer();
    auto& objects = plasmid_.objects_;

    // The clustered labels move behind the other objects, keeping their order.
    std::vector<MarkerObject*> order;
    // A stable partition done by moving the unique_ptrs. The objects themselves do not move, so
    // the raw pointers in `order` stay valid. Example: [Text, Marker1, inside Arc, Marker2]
    // becomes [Text, Arc, Marker1, Marker2], and order is [Marker1, Marker2].
    std::vector<std::unique_ptr<ObjectBase>> others;
    std::vector<std::unique_ptr<ObjectBase>> clustered;
    for (auto& object : objects) {
        if (clustersLabel(*object, frame)) {
            order.push_back(static_cast<MarkerObject*>(object.get()));
            clustered.push_back(std::move(object));
        } else {
            others.push_back(std::move(object));
        }
    }
    objects = std::move(others);
    for (auto& object : clustered)
        objects.push_back(std::move(object));

    // Arc labels inside the circle follow the radii too, but alone.
    for (const auto& object : objects) {
        // Only the arcs whose labels do not cluster pass; the clustered ones are placed in the
        // next loop.
        if (object->kind() != ObjectKind::Arc || clustersLabel(*object, frame))
            continue;
        auto& arc = static_cast<ArcObject&>(*object);
        addToRepaintArea(repaintAreaOf(arc));
        arc.measureBounds(textMeasurer);
        placeLabel(arc, frame);
        addToRepaintArea(repaintAreaOf(arc));
    }

    // Each label in turn is placed afresh and clustered. While label i is clustered, the list
    // holds the labels not yet placed, in their order, followed by labels 0 .. i.
    for (std::size_t i = 0; i < order.size(); ++i) {
        MarkerObject& placed = *order[i];
        placed.measureBounds(textMeasurer);
        placeLabel(placed, frame);
        addToRepaintArea(repaintAreaOf(placed));
        // Gathering starts at the next label and wraps to 0 after the last one. With 3 labels,
        // label 0 gathers from 1, label 1 from 2 and label 2 from 0. The loop body runs only when
        // order is non-empty, so the modulo never divides by zero.
        clusterFrom(placed, order, (i + 1) % order.size(), frame);
    }
}

void MapObjectLayout::clusterAround(MarkerObject& placed) {
    if (!rules_.clustersLabels)
        return;
    const MapFrame frame = MapFrame::of(plasmid_);
    // Unlike layoutLabels, this offers every marker and arc in list order, inside arcs included.
    // mayJoinClusterOf then decides which of them may join.
    std::vector<MarkerObject*> order;
    for (const auto& object : plasmid_.objects_)
        if (object->kind() != ObjectKind::Text)
            order.push_back(static_cast<MarkerObject*>(object.get()));
    clusterFrom(placed, order, 0, frame);
}

bool MapObjectLayout::fontShrankBy(const ObjectBase& object) const {
    // The && short-circuits, so the font is read only for the object the plasmid marks as
    // changing.
    return &object == plasmid_.changingObject_ &&
           static_cast<const TextObject&>(object).font.size < plasmid_.changingFontSize_;
}

void MapObjectLayout::layoutChangedObject(ObjectBase& object) {
    // Text objects are not placed; only their bounds are repainted.
    if (object.kind() == ObjectKind::Text) {
        addToRepaintArea(object.bounds);
        return;
    }
    if (plasmid_.length <= 0) {
        // Without a length a marker or an arc has nowhere to go, so it is rejected.
        reject(object);
        return;
    }
    if (object.kind() == ObjectKind::Arc)
        layoutChangedArc(static_cast<ArcObject&>(object), fontShrankBy(object));
    else
        layoutChangedMarker(static_cast<MarkerObject&>(object), fontShrankBy(object));
}

void MapObjectLayout::layoutChangedMarker(MarkerObject& marker, bool fontShrank) {
    // Old area, then measure and place, then new area.
    addToRepaintArea(repaintAreaOf(marker));
    marker.measureBounds(plasmid_.measurer());
    placeLabel(marker, MapFrame::of(plasmid_));
    addToRepaintArea(repaintAreaOf(marker));
    // A smaller label may leave room its neighbours could use: lay out every label again.
    if (fontShrank)
        plasmid_.layoutAllLabels();
    else
        clusterAround(marker);
}

void MapObjectLayout::layoutChangedArc(ArcObject& arc, bool fontShrank) {
    const MapFrame frame = MapFrame::of(plasmid_);
    // Recorded before arcRefused, which may cut the arc on a linear plasmid, so the arc's old
    // drawing is still repainted.
    addToRepaintArea(repaintAreaOf(arc));
    if (arcRefused(plasmid_, arc, rules_)) {
        // The listener is optional; without one the arc is rejected silently.
        if (ArcInterferenceListener* listener = plasmid_.interferenceListener())
            listener->arcInterferes(kArcInterferenceMessage, kArcInterferenceCaption);
        reject(arc);
        return;
    }
    computeArcOutline(arc, frame);
    arc.measureBounds(plasmid_.measurer());
    placeLabel(arc, frame);
    addToRepaintArea(repaintAreaOf(arc));
    // Inside arcs of a circular map are placed alone: they neither cluster nor cause a full
    // relayout.
    if (!clustersLabel(arc, frame))
        return;
    if (fontShrank)
        plasmid_.layoutAllLabels();
    else
        clusterAround(arc);
}

MarkerObject* MapObjectLayout::offerMarker(std::unique_ptr<MarkerObject> marker) {
    if (plasmid_.length <= 0)
        return nullptr;
    // An automatic marker at the position of an existing automatic marker is merged into it rather
    // than added. For example, "BamHI" offered at the position of "EcoRI" gives "EcoRI BamHI". If
    // the new text is already contained in the old, nothing changes, and an empty text is always
    // contained. The result is nullptr either way.
    if (marker->automatic && marker->kind() == ObjectKind::Marker) {
        for (const auto& object : plasmid_.objects_) {
            if (object->kind() != ObjectKind::Marker || !object->automatic)
                continue;
            auto& existing = static_cast<MarkerObject&>(*object);
            if (existing.position != marker->position)
                continue;
            if (existing.text.text.find(marker->text.text) == std::string::npos) {
                StyleText& label = existing.text;
                // The styles are padded to the text length so that the space and the new
                // characters line up with their style bytes. Characters beyond the offered
                // marker's styles count as plain.
                label.styles.resize(label.text.size(), char(StyleText::kPlain));
                label.text += ' ' + marker->text.text;
                label.styles += char(StyleText::kPlain);
                for (std::size_t i = 0; i < marker->text.text.size(); ++i)
                    label.styles += char(marker->text.styleAt(i));
                remeasureLabel(existing);
            }
            return nullptr;
        }
    }
    MarkerObject* raw = marker.get();
    plasmid_.addObject(std::move(marker));
    // nullptr unless the plasmid's list holds the marker after addObject.
    return plasmid_.indexOf(raw) >= 0 ? raw : nullptr;
}

void MapObjectLayout::remeasureLabel(MarkerObject& marker) {
    // Neither the marker nor its neighbours are placed again, so only its own old and new areas
    // need repainting.
    addToRepaintArea(repaintAreaOf(marker));
    marker.reanchorBounds(plasmid_.measurer());
    addToRepaintArea(repaintAreaOf(marker));
}

ArcObject* MapObjectLayout::offerArc(std::unique_ptr<ArcObject> arc) {
    if (plasmid_.length <= 0)
        return nullptr;
    // A refused arc is not kept anywhere, not even in the rejected list; the caller gets nullptr.
    if (arcRefused(plasmid_, *arc, rules_))
        return nullptr;
    ArcObject* raw = arc.get();
    plasmid_.addObject(std::move(arc));
    return plasmid_.indexOf(raw) >= 0 ? raw : nullptr;
}

bool arcRefused(const PlasmidManager& plasmid, ArcObject& arc, const StoredLayoutRules& rules) {
    // The arc is cut before the overlap test, so the test sees the cut arc. The cut stays whether
    // or not the arc is refused.
    if (plasmid.linear)
        cutArcAtSequenceEnd(arc, plasmid.length);
    return rules.arcsMustNotOverlap && arcInterferesWithOthers(plasmid, arc);
}

void remeasureLabel(PlasmidManager& plasmid, MarkerObject& marker) {
    // remeasureLabel ignores the rules, so the default rules give the same result as any others.
    MapObjectLayout(plasmid, StoredLayoutRules{}).remeasureLabel(marker);
}

} // namespace orbicle
