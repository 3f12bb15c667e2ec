/*
 * Holds the drawing options of one plasmid with their default values, which a new plasmid starts
 * with.
 */
#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>

namespace orbicle {

/// Per-plasmid drawing options; every field but `version` is stored in the plasmid file.
struct PlasmidOptions {
    std::uint32_t version = 1;
    bool preciseMarkers = false;
    bool markerNumberedLabels = false;
    std::int32_t markerLineWidth = 20;
    ColorRef markerColor = kBlack;
    bool arcsOutside = false;
    bool arcNumberedLabels = false;
    std::int32_t arcLineWidth = 30;
    ColorRef arcLineColor = kBlack;
    ColorRef arcOutlineColor = kBlack;
    bool opaqueBackground = false;
    bool boxPrintout = true;
    // With the defaults the rings are nested: inner 1440, main 1728, outer 2016, each 288 map
    // units apart.
    std::int32_t radius = 1728;
    std::int32_t outerRadius = 2016;
    std::int32_t innerRadius = 1440;
    std::int32_t plasmidLineWidth = 20;
    ColorRef plasmidLineColor = kBlack;
    ColorRef backgroundColor = kWhite;

    // The defaulted comparison covers every member, version included.
    friend bool operator==(const PlasmidOptions&, const PlasmidOptions&) = default;
};

} // namespace orbicle
