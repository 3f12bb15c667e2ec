// Small plasmids with site markers and arcs for the digest, listing and outline tests.
#pragma once

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <string>

namespace orbicle::textviews {

/// A plasmid of `length` bases; the bases repeat `pattern` unless it is empty (no sequence).
inline void makePlasmid(PlasmidManager& plasmid, std::int32_t length, bool linear,
                        const std::string& pattern = "ACGT") {
    plasmid.length = length;
    plasmid.linear = linear;
    if (pattern.empty())
        return;
    plasmid.sequence = std::make_unique<SequenceData>();
    for (std::int32_t i = 0; i < length; ++i)
        plasmid.sequence->bases += pattern[std::size_t(i) % pattern.size()];
}

inline MarkerObject* addMarker(PlasmidManager& plasmid, const std::string& label,
                               std::int32_t position) {
    auto marker = std::make_unique<MarkerObject>(StyleText(label), position);
    MarkerObject* raw = marker.get();
    plasmid.appendStored(std::move(marker));
    return raw;
}

/// A site marker: cut at `position`, site at site..site+siteLength-1.
inline MarkerObject* addSite(PlasmidManager& plasmid, const std::string& label,
                             std::int32_t position, std::int32_t site, std::int32_t siteLength) {
    MarkerObject* marker = addMarker(plasmid, label, position);
    marker->automatic = true;
    marker->sitePosition = site;
    marker->siteLength = siteLength;
    return marker;
}

inline ArcObject* addArc(PlasmidManager& plasmid, const std::string& label, std::int32_t position,
                         std::int32_t length, ColorRef color) {
    auto arc = std::make_unique<ArcObject>(StyleText(label), position, length);
    arc->color = color;
    ArcObject* raw = arc.get();
    plasmid.appendStored(std::move(arc));
    return raw;
}

} // namespace orbicle::textviews
