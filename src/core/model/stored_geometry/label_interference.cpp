#include "core/model/stored_geometry/label_interference.h"

#include "core/model/marker_object.h"
#include "core/model/stored_geometry/label_placement.h"
#include "core/model/stored_geometry/map_frame.h"

namespace orbicle {

bool labelAreasOverlap(const MarkerObject& a, const MarkerObject& b) {
    return labelArea(a).intersects(labelArea(b));
}

bool labelsInterfere(const MarkerObject& a, const MarkerObject& b, const MapFrame& frame) {
    if (&a == &b)
        return false;
    const std::int64_t pa = layoutPosition(a, frame);
    const std::int64_t pb = layoutPosition(b, frame);
    if (frame.inFirstHalf(pa) != frame.inFirstHalf(pb))
        return false;
    const std::int64_t topA = a.bounds.top;
    const std::int64_t topB = b.bounds.top;
    if (pa == pb || (!frame.linear && topA == topB))
        return true;
    if (!frame.linear) {
        // Truncating division: labels count as out of order only when their positions differ
        // by at least as much as their tops do.
        const std::int64_t sigma = frame.inFirstHalf(pa) ? 1 : -1;
        if ((pb - pa) / (topB - topA) * sigma < 0)
            return true;
    }
    return labelAreasOverlap(a, b);
}

} // namespace orbicle
