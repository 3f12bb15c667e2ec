/*
 * Decides whether regions on a circular plasmid share a base pair, and checks one arc against
 * every other arc of a plasmid. Also trims an arc that runs past the end of the sequence.
 */
#include "core/model/stored_geometry/arc_interference.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

namespace orbicle {

bool regionsInterfere(std::int64_t s1, std::int64_t length1, std::int64_t s2, std::int64_t length2,
                      std::int64_t plasmidLength) {
    const std::int64_t e1 = s1 + length1 - 1;
    const std::int64_t e2 = s2 + length2 - 1;
    // The first four tests cover containment and overlap of unwrapped ranges. The last two catch a
    // region running past the origin: with length 100, a region at 90 of length 20 ends at 109,
    // which is 9 after wrapping, so a region starting at 5 interferes.
    return (s1 <= s2 && e2 <= e1) || (s2 <= s1 && e1 <= e2) || (s1 <= s2 && s2 <= e1) ||
           (s2 <= s1 && s1 <= e2) || (plasmidLength <= e1 && s2 <= e1 - plasmidLength) ||
           (plasmidLength <= e2 && s1 <= e2 - plasmidLength);
}

bool arcInterferesWithOthers(const PlasmidManager& plasmid, const ArcObject& arc) {
    for (const auto& object : plasmid.objects()) {
        // The arc itself is skipped by identity, and objects that are not arcs are ignored.
        if (object.get() == &arc || object->kind() != ObjectKind::Arc)
            continue;
        const auto& other = static_cast<const ArcObject&>(*object);
        if (regionsInterfere(arc.position, arc.length, other.position, other.length,
                             plasmid.length))
            return true;
    }
    return false;
}

void cutArcAtSequenceEnd(ArcObject& arc, std::int32_t plasmidLength) {
    // The sum is taken in int64 to avoid overflow: position 95, length 10 on a 100 bp plasmid
    // becomes length 5.
    if (std::int64_t(arc.position) + arc.length > plasmidLength)
        arc.length = plasmidLength - arc.position;
}

} // namespace orbicle
