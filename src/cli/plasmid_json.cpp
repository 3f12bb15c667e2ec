/*
 * Converts a plasmid and its parts (options, fonts, map objects, features, sequence) into ordered
 * JSON, with each model field under its own name in a fixed order. Byte strings go through
 * textToJson, which reads them as Latin-1, so any stored text becomes valid UTF-8. plasmidToJson
 * is the entry point and calls the other converters down the tree. objectToJson adds fields in
 * layers by object kind.
 */
#include "cli/plasmid_json.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

namespace orbicle::cli {

Json textToJson(const std::string& bytes) {
    std::string utf8;
    // Each byte gives at most two output bytes, so the input size is a lower bound for the output.
    utf8.reserve(bytes.size());
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else {
            // A high byte becomes two bytes: 0xFC gives 0xC3 0xBC.
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

Json fontToJson(const FontDescr& font) {
    return {{"color", font.color},
            {"size", font.size},
            {"weight", font.weight},
            {"faceName", textToJson(font.faceName)},
            {"effects", font.effects}};
}

Json optionsToJson(const PlasmidOptions& o) {
    // Keys keep the order written here, because Json is ordered_json.
    return {{"version", o.version},
            {"preciseMarkers", o.preciseMarkers},
            {"markerNumberedLabels", o.markerNumberedLabels},
            {"markerLineWidth", o.markerLineWidth},
            {"markerColor", o.markerColor},
            {"arcsOutside", o.arcsOutside},
            {"arcNumberedLabels", o.arcNumberedLabels},
            {"arcLineWidth", o.arcLineWidth},
            {"arcLineColor", o.arcLineColor},
            {"arcOutlineColor", o.arcOutlineColor},
            {"opaqueBackground", o.opaqueBackground},
            {"boxPrintout", o.boxPrintout},
            {"radius", o.radius},
            {"outerRadius", o.outerRadius},
            {"innerRadius", o.innerRadius},
            {"plasmidLineWidth", o.plasmidLineWidth},
            {"plasmidLineColor", o.plasmidLineColor},
            {"backgroundColor", o.backgroundColor}};
}

namespace {

Json pointToJson(Point p) {
    // A point becomes a two-element array [x, y].
    return Json::array({p.x, p.y});
}

const char* className(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return "TextObject";
    case ObjectKind::Marker:
        return "MarkerObject";
    case ObjectKind::Arc:
        return "ArcObject";
    }
    // Only a kind outside the three listed falls back to the base class name.
    return "ObjectBase";
}

} // namespace

Json objectToJson(const ObjectBase& object) {
    // Every object, of any kind, is read through the text object's fields first, so markers and
    // arcs also carry bounds, text, styles, alignment and font.
    const auto& text = static_cast<const TextObject&>(object);
    Json styles = Json::array();
    // Each style byte becomes a number in the array.
    for (const unsigned char style : text.text.styles)
        styles.push_back(style);
    const Rect& b = object.bounds;
    Json result = {{"class", className(object.kind())},
                   {"bounds", Json::array({b.left, b.top, b.right, b.bottom})},
                   {"automatic", object.automatic},
                   {"text", textToJson(text.text.text)},
                   {"styles", styles},
                   {"alignment", text.alignment},
                   {"font", fontToJson(text.font)}};
    // Plain text objects stop here. Markers go on to add the site and label geometry, and arcs add
    // both that and their own fields below.
    if (object.kind() == ObjectKind::Text)
        return result;
    const auto& marker = static_cast<const MarkerObject&>(object);
    result["position"] = marker.position;
    result["sitePoint"] = pointToJson(marker.sitePoint);
    result["elbowPoint"] = pointToJson(marker.elbowPoint);
    result["labelPoint"] = pointToJson(marker.labelPoint);
    result["enzymeIndex"] = marker.enzymeIndex;
    result["sitePosition"] = marker.sitePosition;
    result["siteLength"] = marker.siteLength;
    if (object.kind() == ObjectKind::Marker)
        return result;
    const auto& arc = static_cast<const ArcObject&>(object);
    result["length"] = arc.length;
    result["fill"] = arc.fill;
    result["width"] = arc.width;
    result["arrowheads"] = arc.arrowheads;
    result["arrowheadWidth"] = arc.arrowheadWidth;
    result["color"] = arc.color;
    return result;
}

Json featureToJson(const Feature& feature) {
    Json positions = Json::array();
    // Stops at count or kMaxPositions, whichever comes first, so a count above kMaxPositions lists
    // fewer positions than the "count" field reports.
    for (std::uint32_t i = 0; i < feature.count && i < Feature::kMaxPositions; ++i)
        positions.push_back(feature.positions[i]);
    Json parts = Json::array();
    for (const FeaturePart& part : feature.parts)
        parts.push_back(
            {{"offset", part.offset}, {"length", part.length}, {"complement", part.complement}});
    Json qualifiers = Json::array();
    for (const FeatureQualifier& qualifier : feature.qualifiers)
        qualifiers.push_back({{"name", textToJson(qualifier.name)},
                              {"value", textToJson(qualifier.value)},
                              {"quoted", qualifier.quoted}});
    // Every stored string passes through textToJson, while key, count and complement go out as
    // stored.
    return {{"key", feature.key},
            {"count", feature.count},
            {"positions", positions},
            {"complement", feature.complement},
            {"product", textToJson(feature.product)},
            {"standardName", textToJson(feature.standardName)},
            {"note", textToJson(feature.note)},
            {"locationText", textToJson(feature.locationText)},
            {"keyText", textToJson(feature.keyText)},
            {"label", textToJson(feature.label)},
            {"gene", textToJson(feature.gene)},
            {"locusTag", textToJson(feature.locusTag)},
            {"parts", parts},
            {"qualifiers", qualifiers}};
}

Json sequenceToJson(const SequenceData& sequence, bool withBases) {
    Json features = Json::array();
    for (const Feature& feature : sequence.features)
        features.push_back(featureToJson(feature));
    // The length comes from the sequence's length(), whether or not the bases are written.
    Json result = {{"name", textToJson(sequence.name)},
                   {"definition", textToJson(sequence.definition)},
                   {"accession", textToJson(sequence.accession)},
                   {"length", sequence.length()},
                   {"reserved", sequence.reserved},
                   {"status", sequence.status},
                   {"features", features}};
    // Bases are added only when withBases is true, after the other fields.
    if (withBases)
        result["bases"] = textToJson(sequence.bases);
    return result;
}

Json plasmidToJson(const PlasmidManager& plasmid, std::uint32_t fileVersion, bool withBases) {
    Json objects = Json::array();
    for (const auto& object : plasmid.objects())
        objects.push_back(objectToJson(*object));
    // The version is the one the caller passes. A plasmid without a sequence gets a "sequence" of
    // null, not an empty object.
    return {{"version", fileVersion},
            {"length", plasmid.length},
            {"linear", plasmid.linear},
            {"center", pointToJson(plasmid.center)},
            {"extent", Json::array({plasmid.extent.cx, plasmid.extent.cy})},
            {"options", optionsToJson(plasmid.options)},
            {"objects", objects},
            {"sequence",
             plasmid.sequence ? sequenceToJson(*plasmid.sequence, withBases) : Json(nullptr)}};
}

} // namespace orbicle::cli
