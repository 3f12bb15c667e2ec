#pragma once

#include <cstdint>

namespace orbicle {

class ArcObject;
class PlasmidManager;

/// The message shown when a new or edited arc would overlap existing arcs, and its caption.
inline constexpr const char* kArcInterferenceMessage =
    "You have attempted to create an Arc which would interfere with existing arcs.";
inline constexpr const char* kArcInterferenceCaption = "Error!";

/// Whether two regions (start, length) share a base pair on a plasmid of `plasmidLength`
/// base pairs, counting a region that runs past the origin onto the start of the other.
bool regionsInterfere(std::int64_t start1, std::int64_t length1, std::int64_t start2,
                      std::int64_t length2, std::int64_t plasmidLength);

/// Whether the arc would overlap any other arc of the plasmid.
bool arcInterferesWithOthers(const PlasmidManager& plasmid, const ArcObject& arc);

/// In a linear layout an arc that runs past the end of the sequence is cut there.
void cutArcAtSequenceEnd(ArcObject& arc, std::int32_t plasmidLength);

} // namespace orbicle
