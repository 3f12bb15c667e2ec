/*
 * Gives markers their copying, a status-bar line, bounds covering label and leader, and the
 * numbering suffix.
 */
#include "core/model/marker_object.h"

#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

namespace orbicle {

std::unique_ptr<ObjectBase> MarkerObject::clone() const {
    return std::make_unique<MarkerObject>(*this);
}

std::string MarkerObject::describe() const {
    return formatString("Marker (%ld) \"%s\"", long(position), text.text.c_str());
}

Rect MarkerObject::getBounds() const {
    // The label box plus the span from label to site, widened by 5 units on each side.
    return bounds.united(Rect::spanning(labelPoint, sitePoint).inflated(5, 5));
}

std::string MarkerObject::getNumberSuffix() const {
    const bool numbered = owner != nullptr && owner->options.markerNumberedLabels;
    // An unlabelled marker always shows its position, as "(1200)"; a labelled one shows it only
    // when the plasmid numbers markers, with a leading space.
    if (text.empty())
        return formatString("(%ld)", long(position));
    if (numbered)
        return formatString(" (%ld)", long(position));
    return {};
}

} // namespace orbicle
