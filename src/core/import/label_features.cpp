// Turning a sequence's features into map objects.

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <climits>

namespace orbicle {

namespace {

constexpr const char* kFragmentTag = "(fragment)";

bool fitsInt32(std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

std::int32_t arrowheadsFor(const Feature& feature) {
    return feature.complement != 0 ? kArrowAntiClockwise : kArrowClockwise;
}

} // namespace

void PlasmidManager::LabelFeatures(const std::vector<Feature>& features) {
    if (length <= 0)
        return;
    bool arcAttempted = false;
    bool markerAttempted = false;
    for (const Feature& feature : features) {
        // A feature without any position has nowhere to go on the map.
        if (feature.count == 0)
            continue;
        const std::int64_t start = feature.positions[0];
        std::string label = feature.Name();
        if (feature.count < 2) {
            markerAttempted = true;
            OfferMarker(
                std::make_unique<MarkerObject>(StyleText(label), static_cast<std::int32_t>(start)));
            continue;
        }
        arcAttempted = true;
        // A range whose end lies before its start runs past the origin.
        std::int64_t end = feature.positions[1];
        if (end < start)
            end += length;
        std::int64_t basePairs = end - start + 1;
        const std::int32_t arrowheads = arrowheadsFor(feature);
        if (linear && end >= length) {
            basePairs = length - start;
            if (label.find(kFragmentTag) == std::string::npos)
                label += std::string(" ") + kFragmentTag;
            const std::int64_t headLength = end - length + 1;
            if (fitsInt32(headLength))
                OfferArc(std::make_unique<ArcObject>(
                    StyleText(label), 0, static_cast<std::int32_t>(headLength), arrowheads));
        }
        if (fitsInt32(basePairs))
            OfferArc(std::make_unique<ArcObject>(StyleText(label), static_cast<std::int32_t>(start),
                                                 static_cast<std::int32_t>(basePairs), arrowheads));
    }
    if (arcAttempted)
        RecomputeAllArcs();
    if (markerAttempted || (arcAttempted && options.arcsOutside))
        LayoutAllLabels();
}

} // namespace orbicle
