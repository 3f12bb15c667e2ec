#include "core/model/plasmid_manager.h"

#include "core/map/map_texts.h"
#include "core/model/arc_object.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/global_options.h"
#include "core/model/string_format.h"

namespace orbicle {

PlasmidManager::~PlasmidManager() = default;

const TextMeasurer& PlasmidManager::Measurer() const {
    return measurer_ != nullptr ? *measurer_ : FixedTextMeasurer::instance();
}

void PlasmidManager::Reset() {
    Clear();
    sequence.reset();
    length = 0;
    linear = false;
    options = PlasmidOptions{};
    center = TPoint{};
    extent = kDefaultExtent;
    repaintArea = TRect{};
    changingObject = nullptr;
    changingIndex = -1;
    layoutDeferred = arcsPending = labelsPending = false;
    rejected_.clear();
}

void PlasmidManager::TakeContentsFrom(PlasmidManager& other) {
    objects_ = std::move(other.objects_);
    other.objects_.clear();
    for (const auto& object : objects_)
        Adopt(*object);
    sequence = std::move(other.sequence);
    length = other.length;
    linear = other.linear;
    options = other.options;
    center = other.center;
    extent = other.extent;
    repaintArea = TRect{};
    changingObject = nullptr;
    changingIndex = -1;
    arcsPending = labelsPending = false;
}

void PlasmidManager::InitBlank(const std::string& title, std::int32_t basePairs, bool isLinear) {
    sequence.reset();
    Clear();
    length = basePairs;
    linear = isLinear;
    AddTitleObjects(title, !title.empty());
}

void PlasmidManager::SetSequence(std::unique_ptr<SequenceData> newSequence, bool isLinear) {
    sequence = std::move(newSequence);
    linear = isLinear;
    if (!sequence)
        return;
    Clear();
    length = sequence->length();
    const std::string title = mapTitleOf(*sequence);
    AddTitleObjects(title, !title.empty() || isLinear);
}

void PlasmidManager::AddTitleObjects(const std::string& title, bool sizeBelowCentre) {
    if (!title.empty()) {
        auto titleText = std::make_unique<TextObject>(StyleText(title));
        titleText->MeasureBounds(Measurer());
        const TRect measured = titleText->bounds;
        const std::int32_t left = center.x - measured.width() / 2;
        const std::int32_t top = center.y - 2 * measured.height();
        titleText->bounds = measured.offset(left - measured.left, top - measured.top);
        AddObject(std::move(titleText));
    }
    auto sizeText = std::make_unique<TextObject>(StyleText(formatString("%ld bp", long(length))));
    sizeText->MeasureBounds(Measurer());
    const TRect measured = sizeText->bounds;
    const std::int32_t left = center.x - measured.width() / 2;
    const std::int32_t top =
        sizeBelowCentre ? center.y + measured.height() : center.y - measured.height() / 2;
    sizeText->bounds = measured.offset(left - measured.left, top - measured.top);
    AddObject(std::move(sizeText));
}

void PlasmidManager::ApplyGlobalFont(ObjectBase& object) {
    const GlobalOptions& global = GlobalOptions::current();
    switch (object.Kind()) {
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

std::unique_ptr<ObjectBase> PlasmidManager::EditNewObject(std::unique_ptr<ObjectBase> object,
                                                          const ObjectEditor& editor) {
    ApplyGlobalFont(*object);
    return ObjectManager::EditNewObject(std::move(object), editor);
}

void PlasmidManager::ObjectChanging(ObjectBase* object) {
    changingObject = object;
    changingIndex = IndexOf(object);
    // Every map object is a text object; its font size decides how it is laid out again.
    changingFontSize_ = object != nullptr ? static_cast<TextObject*>(object)->font.size : 0;
}

void PlasmidManager::ObjectChanged(ObjectBase* object) {
    if (object != nullptr && IndexOf(object) >= 0)
        LayoutChangedObject(object);
    changingObject = nullptr;
    changingIndex = -1;
}

void PlasmidManager::RecomputeAllArcs() {
    if (layoutDeferred) {
        arcsPending = true;
        return;
    }
    arcsPending = false;
    ComputeArcGeometryNow();
}

void PlasmidManager::LayoutAllLabels() {
    if (layoutDeferred) {
        labelsPending = true;
        return;
    }
    labelsPending = false;
    LayoutLabelsNow();
}

void PlasmidManager::BeginDeferredLayout() {
    layoutDeferred = true;
}

void PlasmidManager::EndDeferredLayout() {
    layoutDeferred = false;
    if (arcsPending)
        RecomputeAllArcs();
    if (labelsPending)
        LayoutAllLabels();
}

} // namespace orbicle
