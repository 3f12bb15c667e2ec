/*
 * Implements the PlasmidManager members other than sequence editing: emptying and refilling the
 * plasmid, taking another plasmid's contents, placing the title and size texts, and the hooks
 * around object edits. Layout work is sent to the ObjectLayout the owner set, or to the default
 * one. Between beginDeferredLayout and endDeferredLayout, the layout entry points only mark their
 * work as pending. endDeferredLayout then runs whatever was marked.
 */
#include "core/model/plasmid_manager.h"

#include "core/model/arc_object.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/global_options.h"
#include "core/model/object_layout.h"
#include "core/model/sequence_title.h"
#include "core/model/string_format.h"

#include <utility>

namespace orbicle {

PlasmidManager::~PlasmidManager() = default;

const ObjectLayout& PlasmidManager::objectLayout() const {
    return objectLayout_ != nullptr ? *objectLayout_ : defaultObjectLayout();
}

const TextMeasurer& PlasmidManager::measurer() const {
    return measurer_ != nullptr ? *measurer_ : FixedTextMeasurer::instance();
}

// The layout, measurer and interference listener set by the owner are kept; only stored fields and
// transient layout state go back to their defaults.
void PlasmidManager::reset() {
    clear();
    sequence.reset();
    length = 0;
    linear = false;
    options = PlasmidOptions{};
    center = Point{};
    extent = kDefaultExtent;
    repaintArea_ = Rect{};
    changingObject_ = nullptr;
    changingIndex_ = -1;
    layoutDeferred_ = arcsPending_ = labelsPending_ = false;
    rejected_.clear();
}

void PlasmidManager::takeContentsFrom(PlasmidManager& other) {
    objects_ = std::move(other.objects_);
    // A moved-from vector is valid but unspecified, so clearing it makes sure the other plasmid is
    // left with no objects at all.
    other.objects_.clear();
    // The moved objects still name the other plasmid as their owner, so each one is pointed at
    // this one.
    for (const auto& object : objects_)
        adopt(*object);
    sequence = std::move(other.sequence);
    length = other.length;
    linear = other.linear;
    options = other.options;
    center = other.center;
    extent = other.extent;
    // Only the transient layout state is cleared here; the deferral flag and the rejected objects
    // are left as they were.
    repaintArea_ = Rect{};
    changingObject_ = nullptr;
    changingIndex_ = -1;
    arcsPending_ = labelsPending_ = false;
}

void PlasmidManager::initBlank(const std::string& title, std::int32_t basePairs, bool isLinear) {
    sequence.reset();
    clear();
    // The length must be set before the texts are made, because the size text prints it: 2686 base
    // pairs gives "2686 bp".
    length = basePairs;
    linear = isLinear;
    addTitleObjects(title, !title.empty());
}

void PlasmidManager::setSequence(std::unique_ptr<SequenceData> newSequence, bool isLinear) {
    sequence = std::move(newSequence);
    linear = isLinear;
    // A null sequence only changes the sequence and the topology; the objects and the length stay
    // as they were.
    if (!sequence)
        return;
    clear();
    length = sequence->length();
    const std::string title = mapTitleOf(*sequence);
    // The size text goes below the centre when there is a title or the plasmid is linear;
    // otherwise it is centred on the centre.
    addTitleObjects(title, !title.empty() || isLinear);
}

void PlasmidManager::addTitleObjects(const std::string& title, bool sizeBelowCentre) {
    if (!title.empty()) {
        auto titleText = std::make_unique<TextObject>(StyleText(title));
        titleText->measureBounds(measurer());
        const Rect measured = titleText->bounds;
        const std::int32_t left = center.x - measured.width() / 2;
        // The top is two text heights above the centre, so the title's bottom lands one height
        // above it. With a centre of (0,0) and a measured size of 400 by 100, the title is placed
        // at left -200, top -200.
        const std::int32_t top = center.y - 2 * measured.height();
        // The measured rect is shifted so that its top-left corner lands at (left, top), keeping
        // its size.
        titleText->bounds = measured.offset(left - measured.left, top - measured.top);
        addObject(std::move(titleText));
    }
    auto sizeText = std::make_unique<TextObject>(StyleText(formatString("%ld bp", long(length))));
    sizeText->measureBounds(measurer());
    const Rect measured = sizeText->bounds;
    const std::int32_t left = center.x - measured.width() / 2;
    const std::int32_t top =
        sizeBelowCentre ? center.y + measured.height() : center.y - measured.height() / 2;
    sizeText->bounds = measured.offset(left - measured.left, top - measured.top);
    addObject(std::move(sizeText));
}

void PlasmidManager::applyGlobalFont(ObjectBase& object) {
    const GlobalOptions& global = GlobalOptions::current();
    switch (object.kind()) {
    case ObjectKind::Arc:
        static_cast<ArcObject&>(object).font = global.arcFont;
        break;
    case ObjectKind::Marker:
        static_cast<MarkerObject&>(object).font = global.markerFont;
        break;
    case ObjectKind::Text:
        static_cast<TextObject&>(object).font = global.textFont;
        break;
    }
}

std::unique_ptr<ObjectBase> PlasmidManager::editNewObject(std::unique_ptr<ObjectBase> object,
                                                          const ObjectEditor& editor) {
    // The font is set before the base class edits the object, so the editor starts with the global
    // font for that kind.
    applyGlobalFont(*object);
    return ObjectManager::editNewObject(std::move(object), editor);
}

void PlasmidManager::objectChanging(ObjectBase* object) {
    changingObject_ = object;
    changingIndex_ = indexOf(object);
    // Every map object is a text object; its font size decides how it is laid out again.
    changingFontSize_ = object != nullptr ? static_cast<TextObject*>(object)->font.size : 0;
}

void PlasmidManager::objectChanged(ObjectBase* object) {
    // An object that is no longer in the list is not laid out. The state recorded by
    // objectChanging stays set while layoutChangedObject runs and is cleared only afterwards.
    if (object != nullptr && indexOf(object) >= 0)
        objectLayout().layoutChangedObject(*this, *object);
    changingObject_ = nullptr;
    changingIndex_ = -1;
}

void PlasmidManager::recomputeAllArcs() {
    if (layoutDeferred_) {
        arcsPending_ = true;
        return;
    }
    // The pending mark is cleared before the layout runs, so the work is done just once.
    arcsPending_ = false;
    objectLayout().computeArcGeometry(*this);
}

void PlasmidManager::layoutAllLabels() {
    if (layoutDeferred_) {
        labelsPending_ = true;
        return;
    }
    labelsPending_ = false;
    objectLayout().layoutLabels(*this);
}

MarkerObject* PlasmidManager::offerMarker(std::unique_ptr<MarkerObject> marker) {
    return objectLayout().offerMarker(*this, std::move(marker));
}

ArcObject* PlasmidManager::offerArc(std::unique_ptr<ArcObject> arc) {
    return objectLayout().offerArc(*this, std::move(arc));
}

bool PlasmidManager::arcsMustNotOverlap() const {
    return objectLayout().arcsMustNotOverlap();
}

ObjectBase* PlasmidManager::objectAtPoint(Point point) const {
    for (const auto& object : objects_)
        if (object->hitTest(point))
            return object.get();
    return nullptr;
}

std::vector<std::unique_ptr<ObjectBase>> PlasmidManager::takeRejectedObjects() {
    // The exchange leaves the list empty, so each rejected object is handed over only once.
    return std::exchange(rejected_, {});
}

void PlasmidManager::beginDeferredLayout() {
    layoutDeferred_ = true;
}

void PlasmidManager::endDeferredLayout() {
    // The flag must be cleared first; otherwise the calls below would only mark their work as
    // pending again. Arcs are laid out before labels.
    layoutDeferred_ = false;
    if (arcsPending_)
        recomputeAllArcs();
    if (labelsPending_)
        layoutAllLabels();
}

} // namespace orbicle
