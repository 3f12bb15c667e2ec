// Turning a sequence's features into map objects.

#include "core/import/feature_map_label.h"
#include "core/model/arc_object.h"
#include "core/model/object_layout.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <climits>

namespace orbicle {

namespace {

constexpr const char* kFragmentTag = "(fragment)";

bool fitsInt32(std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

/// The arcs of one stretch: one arc, or on a linear plasmid two fragments when the stretch
/// runs past the end.
void addStretchArcs(const PlasmidManager& plasmid, std::int64_t start, std::int64_t basePairs,
                    std::string label, std::int32_t arrowheads,
                    std::vector<std::unique_ptr<ArcObject>>& arcs) {
    const std::int64_t end = start + basePairs - 1;
    if (plasmid.linear && end >= plasmid.length) {
        basePairs = plasmid.length - start;
        if (label.find(kFragmentTag) == std::string::npos)
            label += std::string(" ") + kFragmentTag;
        const std::int64_t headLength = end - plasmid.length + 1;
        if (fitsInt32(headLength))
            arcs.push_back(std::make_unique<ArcObject>(
                StyleText(label), 0, static_cast<std::int32_t>(headLength), arrowheads));
    }
    if (fitsInt32(start) && fitsInt32(basePairs))
        arcs.push_back(
            std::make_unique<ArcObject>(StyleText(label), static_cast<std::int32_t>(start),
                                        static_cast<std::int32_t>(basePairs), arrowheads));
}

/// The arrowhead of a part: a feature of several parts on one strand points once, from its
/// last part on the top strand or from its first part on the complementary strand. The parts
/// of a feature on both strands each point the way their own strand runs.
std::int32_t partArrowheads(const std::vector<FeatureRange>& stretches, std::size_t part) {
    const bool bothStrands =
        std::any_of(stretches.begin(), stretches.end(),
                    [&](const FeatureRange& s) { return s.complement != stretches[0].complement; });
    const bool complement = stretches[part].complement;
    if (bothStrands)
        return complement ? kArrowAntiClockwise : kArrowClockwise;
    if (complement)
        return part == 0 ? kArrowAntiClockwise : kArrowNone;
    return part + 1 == stretches.size() ? kArrowClockwise : kArrowNone;
}

std::vector<std::unique_ptr<ArcObject>> featureArcs(const PlasmidManager& plasmid,
                                                    const Feature& feature) {
    const std::vector<FeatureRange> stretches = feature.ranges(plasmid.length);
    const std::string label = featureMapLabel(feature);
    std::vector<std::unique_ptr<ArcObject>> arcs;
    for (std::size_t i = 0; i < stretches.size(); ++i)
        addStretchArcs(plasmid, stretches[i].first, stretches[i].length, label,
                       partArrowheads(stretches, i), arcs);
    if (stretches.size() > 1) {
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            arcs[i]->sitePosition = static_cast<std::int32_t>(i);
            arcs[i]->siteLength = static_cast<std::int32_t>(arcs.size());
        }
    }
    return arcs;
}

/// A feature of several parts goes on the map whole or not at all.
bool anyArcInterferes(const PlasmidManager& plasmid,
                      std::vector<std::unique_ptr<ArcObject>>& arcs) {
    for (auto& arc : arcs)
        if (plasmid.objectLayout().refusesArc(plasmid, *arc))
            return true;
    return false;
}

} // namespace

void PlasmidManager::labelFeatures(const std::vector<Feature>& features) {
    if (length <= 0)
        return;
    bool arcAttempted = false;
    bool markerAttempted = false;
    for (const Feature& feature : features) {
        // A feature without any position has nowhere to go on the map.
        if (feature.count == 0)
            continue;
        if (feature.count < 2) {
            markerAttempted = true;
            offerMarker(std::make_unique<MarkerObject>(StyleText(featureMapLabel(feature)),
                                                       feature.positions[0]));
            continue;
        }
        arcAttempted = true;
        std::vector<std::unique_ptr<ArcObject>> arcs = featureArcs(*this, feature);
        if (arcs.size() > 1 && arcs.front()->siteLength > 1 && anyArcInterferes(*this, arcs))
            continue;
        for (auto& arc : arcs)
            offerArc(std::move(arc));
    }
    if (arcAttempted)
        recomputeAllArcs();
    if (markerAttempted || (arcAttempted && options.arcsOutside))
        layoutAllLabels();
}

} // namespace orbicle
