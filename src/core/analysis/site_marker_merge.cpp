#include "core/analysis/site_marker_merge.h"

#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/stored_geometry/map_object_layout.h"

namespace orbicle {

namespace {

/// A marker made by site labelling: exactly a MarkerObject (not an arc) with automatic set.
MarkerObject* asSiteMarker(ObjectBase* object) {
    if (object == nullptr || object->kind() != ObjectKind::Marker || !object->automatic)
        return nullptr;
    return static_cast<MarkerObject*>(object);
}

/// Whether the label already names the enzyme: the name stands in it as whole words, so that
/// "Eco" is not taken for part of "EcoRI".
bool labelHoldsName(const std::string& label, const std::string& name) {
    return (' ' + label + ' ').find(' ' + name + ' ') != std::string::npos;
}

void appendLabel(StyleText& label, const StyleText& added) {
    label.styles.resize(label.text.size(), char(StyleText::kPlain));
    label.text += ' ';
    label.styles += char(StyleText::kPlain);
    for (std::size_t i = 0; i < added.text.size(); ++i) {
        label.text += added.text[i];
        label.styles += char(added.styleAt(i));
    }
}

} // namespace

SiteMarkerMerger::SiteMarkerMerger(PlasmidManager& plasmid) : plasmid_(plasmid) {
    for (const auto& object : plasmid_.objects())
        if (MarkerObject* marker = asSiteMarker(object.get()))
            siteMarkerAt_.try_emplace(basePair(marker->position), marker);
}

std::int32_t SiteMarkerMerger::basePair(std::int32_t position) const {
    const std::int32_t length = plasmid_.length;
    if (plasmid_.linear || length <= 0)
        return position;
    const std::int32_t inRange = position % length;
    return inRange < 0 ? inRange + length : inRange;
}

MarkerObject* SiteMarkerMerger::add(std::unique_ptr<MarkerObject> marker) {
    if (marker->automatic && marker->kind() == ObjectKind::Marker) {
        marker->position = basePair(marker->position);
        auto found = siteMarkerAt_.find(marker->position);
        if (found != siteMarkerAt_.end()) {
            MarkerObject* existing = found->second;
            // The longer label is measured again where it stands: the marker keeps its place
            // in its cluster and no label is moved.
            if (!labelHoldsName(existing->text.text, marker->text.text)) {
                appendLabel(existing->text, marker->text);
                remeasureLabel(plasmid_, *existing);
            }
            return existing;
        }
    }
    auto* added = static_cast<MarkerObject*>(plasmid_.addObject(std::move(marker)));
    if (asSiteMarker(added) != nullptr)
        siteMarkerAt_.try_emplace(basePair(added->position), added);
    return added;
}

MarkerObject* addSiteMarker(PlasmidManager& plasmid, std::unique_ptr<MarkerObject> marker) {
    return SiteMarkerMerger(plasmid).add(std::move(marker));
}

} // namespace orbicle
