#include "core/map/label_interference.h"

#include "core/map/label_placement.h"
#include "core/map/map_frame.h"
#include "core/model/marker_object.h"

namespace orbicle {

bool LabelAreasOverlap(const MarkerObject& a, const MarkerObject& b) {
    return LabelArea(a).intersects(LabelArea(b));
}

bool LabelsInterfere(const MarkerObject& a, const MarkerObject& b, const MapFrame& frame) {
    if (&a == &b)
        return false;
    const std::int64_t pa = LayoutPosition(a, frame);
    const std::int64_t pb = LayoutPosition(b, frame);
    if (frame.InFirstHalf(pa) != frame.InFirstHalf(pb))
        return false;
    const std::int64_t topA = a.bounds.top;
    const std::int64_t topB = b.bounds.top;
    if (pa == pb || (!frame.linear && topA == topB))
        return true;
    if (!frame.linear) {
        // Truncating division: labels count as out of order only when their positions differ
        // by at least as much as their tops do.
        const std::int64_t sigma = frame.InFirstHalf(pa) ? 1 : -1;
        if ((pb - pa) / (topB - topA) * sigma < 0)
            return true;
    }
    return LabelAreasOverlap(a, b);
}

} // namespace orbicle
