/*
 * Builds a SequenceData record from a plasmid: the sequence's bases, accession and features, the
 * map title as the definition, and the user's own arcs and markers. Each arc or marker that is not
 * automatic is matched against the features with standsOn. A match renames the feature through
 * setLabel when the map shows a different text. An object that matches no feature becomes a new
 * misc_feature through userFeature. The named vector keeps one feature from being renamed by a
 * second object.
 */
#include "core/import/plasmid_record.h"

#include "core/import/feature_map_label.h"
#include "core/import/genbank_location.h"
#include "core/model/arc_object.h"
#include "core/model/feature_keys.h"
#include "core/model/map_text_objects.h"
#include "core/model/plasmid_manager.h"
#include "core/model/text_object.h"

#include <vector>

namespace orbicle {

namespace {

/// Whether the map object stands where the feature or one of its stretches does.
bool standsOn(const MarkerObject& object, const Feature& feature, std::int32_t length) {
    // A marker matches only a one-position feature at its position; an arc matches any stretch
    // with the same start and length.
    if (object.kind() == ObjectKind::Marker)
        return feature.count == 1 && feature.positions[0] == object.position;
    // Any object that is not a marker is read as an arc; plasmidRecord passes only arcs and
    // markers.
    const auto& arc = static_cast<const ArcObject&>(object);
    for (const FeatureRange& range : feature.ranges(length))
        if (range.first == arc.position && range.length == arc.length)
            return true;
    return false;
}

/// Makes `label` the feature's /label: the first one it has, or a new one.
void setLabel(Feature& feature, const std::string& label) {
    feature.label = label;
    // Only the first "label" qualifier is changed; any later ones keep their values.
    for (FeatureQualifier& qualifier : feature.qualifiers) {
        if (qualifier.name == "label") {
            qualifier.value = label;
            qualifier.quoted = true;
            return;
        }
    }
    // A feature without qualifiers keeps the new text only in its label field.
    if (!feature.qualifiers.empty())
        feature.qualifiers.push_back({"label", label, true});
}

/// A user's arc or marker as a misc_feature.
Feature userFeature(const MarkerObject& object, std::int32_t length, bool circular) {
    Feature feature;
    feature.key = kMiscFeatureKey;
    feature.label = object.text.text;
    std::string location = std::to_string(object.position);
    bool complement = false;
    if (object.kind() == ObjectKind::Arc) {
        const auto& arc = static_cast<const ArcObject&>(object);
        location +=
            ".." + std::to_string((std::int64_t(arc.position) + arc.length - 2) % length + 1);
        // Only an anti-clockwise arrow makes the location complement; clockwise and no arrow both
        // stay on the top strand.
        complement = arc.arrowheads == kArrowAntiClockwise;
    }
    applyFeatureLocation(feature, complement ? "complement(" + location + ")" : location,
                         {length, circular});
    return feature;
}

} // namespace

Result plasmidRecord(const PlasmidManager& plasmid, SequenceData& record) {
    if (!plasmid.sequence || plasmid.sequence->bases.empty())
        return Result::failure(ResultStatus::Unsupported, "the plasmid has no sequence");
    const SequenceData& sequence = *plasmid.sequence;
    const std::int32_t length = sequence.length();
    record.bases = sequence.bases;
    record.accession = sequence.accession;
    record.sourceFile = sequence.sourceFile;
    record.circular = !plasmid.linear;
    record.features = sequence.features;
    const MapTextObjects texts = findMapTexts(plasmid);
    // The map's title text wins over the stored definition, and the name follows the definition
    // unless that is empty.
    record.definition = texts.title != nullptr ? texts.title->text.text : sequence.definition;
    record.name = record.definition.empty() ? sequence.name : record.definition;

    std::vector<bool> named(record.features.size(), false);
    for (const auto& object : plasmid.objects()) {
        if (object->automatic ||
            (object->kind() != ObjectKind::Arc && object->kind() != ObjectKind::Marker))
            continue;
        const auto& marker = static_cast<const MarkerObject&>(*object);
        bool fromFeature = false;
        // The loop stops at the first feature the object stands on.
        for (std::size_t i = 0; i < record.features.size() && !fromFeature; ++i) {
            Feature& feature = record.features[i];
            if (!standsOn(marker, feature, length))
                continue;
            fromFeature = true;
            // A text equal to the computed map label is not written, so a feature whose map text
            // was not changed keeps its qualifiers as they were.
            if (!named[i] && marker.text.text != featureMapLabel(feature))
                setLabel(feature, marker.text.text);
            named[i] = true;
        }
        if (!fromFeature)
            record.features.push_back(userFeature(marker, length, record.circular));
    }
    return Result::success();
}

} // namespace orbicle
