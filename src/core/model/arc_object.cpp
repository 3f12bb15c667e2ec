/*
 * Gives ArcObject copying, a one-line description, hit testing, bounds and the base-range suffix
 * for its label. Hit tests and bounds use both the label's marker bounds and the band geometry
 * that the last layout stored in `geometry`.
 */
#include "core/model/arc_object.h"

#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

namespace orbicle {

namespace {

std::int64_t squared(std::int64_t value) {
    return value * value;
}

} // namespace

std::unique_ptr<ObjectBase> ArcObject::clone() const {
    return std::make_unique<ArcObject>(*this);
}

std::string ArcObject::describe() const {
    return formatString("Arc (%ld-%ld) \"%s\"", long(position), long(lastBase()),
                        text.text.c_str());
}

bool ArcObject::hitTest(Point point) const {
    // The label's own bounds are tested first.
    if (bounds.contains(point))
        return true;
    // An empty polygon means no layout has computed the band. The grown box cheaply rejects points
    // far from it.
    if (geometry.polygon.empty() || !geometry.box.contains(point))
        return false;
    // On a linear map the band's box alone counts as the hit area.
    if (geometry.linearLayout)
        return true;
    // Within the box, the band is the ring between the inner and outer edge circles.
    const std::int64_t halfWidth = width >= 0 ? width / 2 : -((-std::int64_t(width) + 1) / 2);
    // Squared distances in 64 bits avoid a square root and overflow. Example: centre (0,0), radius
    // 1000, width 144: (1000,0) gives 1,000,000, between 928² and 1072², so it is a hit.
    const std::int64_t distance = squared(std::int64_t(point.x) - geometry.center.x) +
                                  squared(std::int64_t(point.y) - geometry.center.y);
    const std::int64_t inner = geometry.radius - halfWidth;
    const std::int64_t outer = geometry.radius + halfWidth;
    return squared(inner) <= distance && distance <= squared(outer);
}

Rect ArcObject::getBounds() const {
    return MarkerObject::getBounds().united(geometry.box);
}

std::string ArcObject::getNumberSuffix() const {
    const bool numbered = owner != nullptr && owner->options.arcNumberedLabels;
    // An arc without text gets the range with no leading space. A named arc shows the range only
    // when its owner's arcNumberedLabels option is set; with no owner, it shows none.
    if (text.empty())
        return formatString("(%ld-%ld)", long(position), long(lastBase()));
    if (numbered)
        return formatString(" (%ld-%ld)", long(position), long(lastBase()));
    return {};
}

} // namespace orbicle
