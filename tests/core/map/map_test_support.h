#pragma once

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <memory>
#include <string>

namespace orbicle::test {

/// A plasmid of the given length with the default options and no objects. The fixed
/// measurer makes a default-font label 120 units per character plus 67 wide and 270 high.
inline std::unique_ptr<PlasmidManager> makePlasmid(std::int32_t basePairs, bool isLinear = false) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->length = basePairs;
    plasmid->linear = isLinear;
    return plasmid;
}

inline MarkerObject* addMarker(PlasmidManager& plasmid, std::int32_t position,
                               const std::string& label = "Site") {
    return static_cast<MarkerObject*>(
        plasmid.addObject(std::make_unique<MarkerObject>(StyleText(label), position)));
}

inline std::unique_ptr<ArcObject> makeArc(std::int32_t start, std::int32_t basePairs,
                                          std::int32_t arrowheads = kArrowNone,
                                          const std::string& label = "Gene") {
    return std::make_unique<ArcObject>(StyleText(label), start, basePairs, arrowheads);
}

} // namespace orbicle::test
