/*
 * Computes where a marker's or arc's label goes before any crowding is resolved, and the
 * rectangles used to test and repaint it. placeLabel first sets the site, elbow and label points
 * from the map frame. It then hangs the label box, at its existing size, beside the label point.
 * The side is chosen from the object's half, its kind, the layout and where arcs go. labelArea and
 * repaintAreaOf derive their rectangles from that geometry.
 */
#include "core/model/stored_geometry/label_placement.h"

#include "core/model/arc_object.h"
#include "core/model/stored_geometry/map_frame.h"

#include <algorithm>

namespace orbicle {

namespace {

bool isArc(const MarkerObject& object) {
    return object.kind() == ObjectKind::Arc;
}

/// -1 left of the centre or on it, +1 right of it.
std::int32_t sideOf(std::int32_t offset) {
    return offset > 0 ? 1 : -1;
}

void placeMarkerPoints(MarkerObject& marker, const MapFrame& frame) {
    const std::int32_t d = frame.outerRadius - frame.radius;
    // With precise markers, the site and elbow points sit t on either side of the backbone radius
    // or line; otherwise the two coincide.
    const std::int32_t t = frame.preciseMarkers ? floorHalf(d) : 0;
    if (frame.linear) {
        const std::int32_t x = frame.linearOffset(marker.position);
        marker.sitePoint = {frame.center.x + x, frame.center.y + t};
        marker.elbowPoint = {frame.center.x + x, frame.center.y - t};
        // Example: radius 100 and outerRadius 130 give d = 30, so the label point is 30 above the
        // elbow and 10 sideways, to the left when the marker is at or left of the centre.
        marker.labelPoint = {marker.elbowPoint.x + sideOf(x) * (d / 3), marker.elbowPoint.y - d};
        return;
    }
    marker.sitePoint = frame.circularPoint(marker.position, frame.radius - t);
    marker.elbowPoint = frame.circularPoint(marker.position, frame.radius + t);
    marker.labelPoint = frame.circularPoint(marker.position, frame.outerRadius);
}

void placeArcLabelPoints(ArcObject& arc, const MapFrame& frame) {
    const std::int64_t middle = layoutPosition(arc, frame);
    const std::int32_t g = frame.radius - frame.innerRadius;
    if (frame.linear) {
        const std::int32_t x = frame.linearOffset(middle);
        arc.sitePoint = {frame.center.x + x, frame.center.y};
        arc.elbowPoint = arc.sitePoint;
        // Example: g = 50 gives a nudge of 10, truncated toward zero; the label point sits g below
        // the centre line.
        const auto dx = static_cast<std::int32_t>(double(sideOf(x)) * g * 0.2);
        arc.labelPoint = {arc.sitePoint.x + dx, frame.center.y + g};
        return;
    }
    arc.sitePoint = frame.circularPoint(double(middle), frame.radius);
    arc.elbowPoint = arc.sitePoint;
    // arcsOutside decides whether the label point goes to the outer or the inner radius.
    arc.labelPoint = frame.circularPoint(double(middle),
                                         frame.arcsOutside ? frame.outerRadius : frame.innerRadius);
}

/// Whether the label goes to the right of its label point.
bool labelGoesRight(const MarkerObject& object, const MapFrame& frame) {
    const bool firstHalf = frame.inFirstHalf(layoutPosition(object, frame));
    if (!isArc(object))
        return frame.linear ? !firstHalf : firstHalf;
    if (frame.linear)
        return !firstHalf;
    // Inside labels extend toward the centre, so the sides swap.
    return frame.arcsOutside ? firstHalf : !firstHalf;
}

void placeLabelBox(MarkerObject& object, const MapFrame& frame) {
    const std::int32_t width = object.bounds.width();
    const std::int32_t height = object.bounds.height();
    const std::int32_t pad = isArc(object) ? floorHalf(frame.radius - frame.innerRadius)
                                           : floorHalf(frame.outerRadius - frame.radius);
    Rect& box = object.bounds;
    // The box is centred vertically on the label point and held pad units away from it
    // horizontally, so it clears the leader line.
    box.top = object.labelPoint.y - floorHalf(height);
    box.bottom = box.top + height;
    if (labelGoesRight(object, frame)) {
        box.left = object.labelPoint.x + pad;
        box.right = box.left + width;
        object.alignment = kAlignLeft;
    } else {
        box.right = object.labelPoint.x - pad;
        box.left = box.right - width;
        object.alignment = kAlignRight;
    }
}

Rect boundingUnion(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

std::int64_t layoutPosition(const MarkerObject& object, const MapFrame& frame) {
    if (!isArc(object))
        return object.position;
    const auto& arc = static_cast<const ArcObject&>(object);
    const std::int64_t length = arc.length;
    // floor(length / 2): a length of 7 gives 3, and -5 gives -3.
    const std::int64_t halfLength = length >= 0 ? length / 2 : -((-length + 1) / 2);
    std::int64_t middle = std::int64_t(arc.position) + halfLength;
    // Example: position 9000, length 2000 and frame length 10000 give a middle of 10000, which
    // becomes 0. Only one length is subtracted, and none when the frame length is 0 or less.
    if (frame.length > 0 && middle >= frame.length)
        middle -= frame.length;
    return middle;
}

void placeLabel(MarkerObject& object, const MapFrame& frame) {
    if (isArc(object))
        placeArcLabelPoints(static_cast<ArcObject&>(object), frame);
    else
        placeMarkerPoints(object, frame);
    placeLabelBox(object, frame);
}

Rect labelArea(const MarkerObject& object) {
    return boundingUnion(object.bounds, Rect::spanning(object.elbowPoint, object.labelPoint));
}

Rect repaintAreaOf(const ObjectBase& object) {
    if (object.kind() == ObjectKind::Text)
        return object.bounds;
    const auto& marker = static_cast<const MarkerObject&>(object);
    Rect area =
        marker.bounds.united(Rect::spanning(marker.sitePoint, marker.labelPoint).inflated(5, 5));
    if (isArc(marker)) {
        const ArcGeometry& geometry = static_cast<const ArcObject&>(object).geometry;
        // The band only counts once the arc has an outline polygon.
        if (!geometry.polygon.empty())
            area = area.united(geometry.box.inflated(10, 10));
    }
    return area;
}

} // namespace orbicle
