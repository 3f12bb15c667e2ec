// The geometry and label layout of a plasmid's map objects.
#include "core/map/arc_interference.h"
#include "core/map/arc_interference_listener.h"
#include "core/map/arc_outline.h"
#include "core/map/label_cluster.h"
#include "core/map/label_placement.h"
#include "core/map/map_frame.h"
#include "core/map/map_style.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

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
    return false;
}

/// Whether `object` may join the cluster of `placed`: marker labels and outside arc labels
/// share the ring; in a linear map markers (above the line) and arcs (below) never mix.
bool mayJoinClusterOf(const MarkerObject& placed, const MarkerObject& object,
                      const MapFrame& frame) {
    const bool placedIsArc = placed.kind() == ObjectKind::Arc;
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

/// Whether crowded labels are arranged in clusters now. The arrangement only serves the classic
/// map, and it grows with the square of a crowd; while the standard map is shown each label
/// keeps its own place and the arrangement waits for the classic map to be chosen.
bool arrangesClusters() {
    return currentMapStyle() == MapStyle::Classic;
}

void clusterFrom(MarkerObject& placed, std::span<MarkerObject* const> order, std::size_t first,
                 const MapFrame& frame, TRect& repaintArea) {
    if (!arrangesClusters())
        return;
    LabelCluster cluster(frame, placed);
    cluster.gather(order, first, [&placed, &frame](const MarkerObject& object) {
        return mayJoinClusterOf(placed, object, frame);
    });
    repaintArea = repaintArea.united(cluster.repaintArea());
}

} // namespace

bool PlasmidManager::arcsMustNotOverlap() {
    // The standard layout stacks overlapping arcs on rings; only the classic one has a single
    // ring where they would cover each other.
    return currentMapStyle() == MapStyle::Classic;
}

void PlasmidManager::addToRepaintArea(const TRect& area) {
    repaintArea_ = repaintArea_.united(area);
}

void PlasmidManager::rejectObject(ObjectBase* object) {
    const int index = indexOf(object);
    if (index < 0)
        return;
    addToRepaintArea(repaintAreaOf(*object));
    rejected_.push_back(takeQuietly(static_cast<std::size_t>(index)));
}

std::vector<std::unique_ptr<ObjectBase>> PlasmidManager::takeRejectedObjects() {
    return std::exchange(rejected_, {});
}

void PlasmidManager::computeArcGeometryNow() {
    if (length <= 0)
        return;
    const MapFrame frame = MapFrame::of(*this);
    for (const auto& object : objects_) {
        if (object->kind() != ObjectKind::Arc)
            continue;
        auto& arc = static_cast<ArcObject&>(*object);
        addToRepaintArea(repaintAreaOf(arc));
        computeArcOutline(arc, frame);
        addToRepaintArea(repaintAreaOf(arc));
    }
}

void PlasmidManager::layoutLabelsNow() {
    repaintArea_ = TRect{};
    if (length <= 0)
        return;
    const MapFrame frame = MapFrame::of(*this);
    const TextMeasurer& textMeasurer = measurer();

    // The clustered labels move behind the other objects, keeping their order.
    std::vector<MarkerObject*> order;
    std::vector<std::unique_ptr<ObjectBase>> others;
    std::vector<std::unique_ptr<ObjectBase>> clustered;
    for (auto& object : objects_) {
        if (clustersLabel(*object, frame)) {
            order.push_back(static_cast<MarkerObject*>(object.get()));
            clustered.push_back(std::move(object));
        } else {
            others.push_back(std::move(object));
        }
    }
    objects_ = std::move(others);
    for (auto& object : clustered)
        objects_.push_back(std::move(object));

    // Arc labels inside the circle follow the radii too, but alone.
    for (const auto& object : objects_) {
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
        clusterFrom(placed, order, (i + 1) % order.size(), frame, repaintArea_);
    }
}

void PlasmidManager::clusterAround(MarkerObject& placed) {
    const MapFrame frame = MapFrame::of(*this);
    std::vector<MarkerObject*> order;
    for (const auto& object : objects_)
        if (object->kind() != ObjectKind::Text)
            order.push_back(static_cast<MarkerObject*>(object.get()));
    clusterFrom(placed, order, 0, frame, repaintArea_);
}

void PlasmidManager::layoutChangedObject(ObjectBase* object) {
    if (object->kind() == ObjectKind::Text) {
        addToRepaintArea(object->bounds);
        return;
    }
    if (length <= 0) {
        rejectObject(object);
        return;
    }
    const bool edited = object == changingObject_;
    const bool fontShrank =
        edited && static_cast<TextObject*>(object)->font.size < changingFontSize_;
    if (object->kind() == ObjectKind::Arc)
        layoutChangedArc(static_cast<ArcObject&>(*object), fontShrank);
    else
        layoutChangedMarker(static_cast<MarkerObject&>(*object), fontShrank);
}

void PlasmidManager::layoutChangedMarker(MarkerObject& marker, bool fontShrank) {
    addToRepaintArea(repaintAreaOf(marker));
    marker.measureBounds(measurer());
    placeLabel(marker, MapFrame::of(*this));
    addToRepaintArea(repaintAreaOf(marker));
    // A smaller label may leave room its neighbours could use: lay out every label again.
    if (fontShrank)
        layoutAllLabels();
    else
        clusterAround(marker);
}

void PlasmidManager::layoutChangedArc(ArcObject& arc, bool fontShrank) {
    const MapFrame frame = MapFrame::of(*this);
    addToRepaintArea(repaintAreaOf(arc));
    if (frame.linear)
        cutArcAtSequenceEnd(arc, length);
    if (arcsMustNotOverlap() && arcInterferesWithOthers(*this, arc)) {
        if (interferenceListener_ != nullptr)
            interferenceListener_->arcInterferes(kArcInterferenceMessage, kArcInterferenceCaption);
        rejectObject(&arc);
        return;
    }
    computeArcOutline(arc, frame);
    arc.measureBounds(measurer());
    placeLabel(arc, frame);
    addToRepaintArea(repaintAreaOf(arc));
    if (!clustersLabel(arc, frame))
        return;
    if (fontShrank)
        layoutAllLabels();
    else
        clusterAround(arc);
}

MarkerObject* PlasmidManager::offerMarker(std::unique_ptr<MarkerObject> marker) {
    if (length <= 0)
        return nullptr;
    if (marker->automatic && marker->kind() == ObjectKind::Marker) {
        for (const auto& object : objects_) {
            if (object->kind() != ObjectKind::Marker || !object->automatic)
                continue;
            auto& existing = static_cast<MarkerObject&>(*object);
            if (existing.position != marker->position)
                continue;
            if (existing.text.text.find(marker->text.text) == std::string::npos) {
                addToRepaintArea(repaintAreaOf(existing));
                StyleText& label = existing.text;
                label.styles.resize(label.text.size(), char(StyleText::kPlain));
                label.text += ' ' + marker->text.text;
                label.styles += char(StyleText::kPlain);
                for (std::size_t i = 0; i < marker->text.text.size(); ++i)
                    label.styles += char(marker->text.styleAt(i));
                existing.reanchorBounds(measurer());
                addToRepaintArea(repaintAreaOf(existing));
            }
            return nullptr;
        }
    }
    MarkerObject* raw = marker.get();
    addObject(std::move(marker));
    return indexOf(raw) >= 0 ? raw : nullptr;
}

ArcObject* PlasmidManager::offerArc(std::unique_ptr<ArcObject> arc) {
    if (length <= 0)
        return nullptr;
    if (linear)
        cutArcAtSequenceEnd(*arc, length);
    if (arcsMustNotOverlap() && arcInterferesWithOthers(*this, *arc))
        return nullptr;
    ArcObject* raw = arc.get();
    addObject(std::move(arc));
    return indexOf(raw) >= 0 ? raw : nullptr;
}

ObjectBase* PlasmidManager::objectAtPoint(TPoint point) const {
    for (const auto& object : objects_)
        if (object->hitTest(point))
            return object.get();
    return nullptr;
}

} // namespace orbicle
