#include "core/model/arc_object.h"

#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

namespace orbicle {

namespace {

/// Even-odd test of a point against a closed polygon.
bool polygonContains(const std::vector<TPoint>& polygon, TPoint p) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint a = polygon[i];
        const TPoint b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double crossX = a.x + double(p.y - a.y) * (b.x - a.x) / double(b.y - a.y);
            if (p.x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

std::unique_ptr<ObjectBase> ArcObject::Clone() const {
    return std::make_unique<ArcObject>(*this);
}

std::string ArcObject::Describe() const {
    return formatString("Arc (%ld-%ld) \"%s\"", long(position), long(LastBase()),
                        text.text.c_str());
}

bool ArcObject::HitTest(TPoint point) const {
    if (bounds.contains(point))
        return true;
    return geometry.polygon.size() >= 3 && geometry.box.contains(point) &&
           polygonContains(geometry.polygon, point);
}

TRect ArcObject::GetBounds() const {
    return MarkerObject::GetBounds().united(geometry.box);
}

std::string ArcObject::GetNumberSuffix() const {
    const bool numbered = owner != nullptr && owner->options.arcNumberedLabels;
    if (text.empty())
        return formatString("(%ld-%ld)", long(position), long(LastBase()));
    if (numbered)
        return formatString(" (%ld-%ld)", long(position), long(LastBase()));
    return {};
}

} // namespace orbicle
