// Small builders shared by the sequence editing tests.
#pragma once

#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <string>
#include <vector>

namespace orbicle::testing {

/// Bases whose letters cycle through the alphabet, so every cut shows in the text.
inline std::string alphabetBases(std::int32_t length) {
    std::string bases;
    for (std::int32_t i = 0; i < length; ++i)
        bases += char('A' + i % 26);
    return bases;
}

/// A plasmid of `length` bases, with the alphabet as sequence unless `withSequence` is false.
inline void makePlasmid(PlasmidManager& plasmid, std::int32_t length, bool withSequence = true,
                        bool linear = false) {
    plasmid.length = length;
    plasmid.linear = linear;
    if (withSequence) {
        plasmid.sequence = std::make_unique<SequenceData>();
        plasmid.sequence->bases = alphabetBases(length);
    }
}

inline MarkerObject* addMarker(PlasmidManager& plasmid, const std::string& label,
                               std::int32_t position) {
    auto marker = std::make_unique<MarkerObject>(StyleText(label), position);
    MarkerObject* raw = marker.get();
    plasmid.appendStored(std::move(marker));
    return raw;
}

/// A restriction-site marker: cut at `position`, recognition site at site..site+siteLength-1.
inline MarkerObject* addSiteMarker(PlasmidManager& plasmid, const std::string& label,
                                   std::int32_t position, std::int32_t site,
                                   std::int32_t siteLength) {
    MarkerObject* marker = addMarker(plasmid, label, position);
    marker->automatic = true;
    marker->sitePosition = site;
    marker->siteLength = siteLength;
    return marker;
}

inline ArcObject* addArc(PlasmidManager& plasmid, const std::string& label, std::int32_t position,
                         std::int32_t length) {
    auto arc = std::make_unique<ArcObject>(StyleText(label), position, length);
    ArcObject* raw = arc.get();
    plasmid.appendStored(std::move(arc));
    return raw;
}

inline TextObject* addText(PlasmidManager& plasmid, const std::string& text) {
    auto object = std::make_unique<TextObject>(StyleText(text));
    object->bounds = Rect{10, 20, 110, 60};
    TextObject* raw = object.get();
    plasmid.appendStored(std::move(object));
    return raw;
}

/// One line per object, in list order: "M 15 label", "A 5+30 label" or "T label".
inline std::vector<std::string> describeObjects(const PlasmidManager& plasmid) {
    std::vector<std::string> lines;
    for (const auto& object : plasmid.objects()) {
        switch (object->kind()) {
        case ObjectKind::Arc: {
            const auto& arc = static_cast<const ArcObject&>(*object);
            lines.push_back("A " + std::to_string(arc.position) + "+" + std::to_string(arc.length) +
                            " " + arc.text.text);
            break;
        }
        case ObjectKind::Marker: {
            const auto& marker = static_cast<const MarkerObject&>(*object);
            lines.push_back("M " + std::to_string(marker.position) + " " + marker.text.text);
            break;
        }
        case ObjectKind::Text:
            lines.push_back("T " + static_cast<const TextObject&>(*object).text.text);
            break;
        }
    }
    return lines;
}

/// Every stored field of the plasmid, for "nothing changed" checks.
inline std::string snapshot(const PlasmidManager& plasmid) {
    return writePlasmid(plasmid);
}

} // namespace orbicle::testing
