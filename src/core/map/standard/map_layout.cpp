/*
 * Answers questions about a finished MapLayout: the bounds of everything drawn, what lies under a
 * point, where an object is drawn, and the conversion between stored map positions and layout
 * units. Point hit tests look at texts first, then labels, then bands, each searched from the last
 * drawn back so that the topmost item wins. Circular bands and ORFs are tested by distance from
 * the centre and by the clockwise angle from 12 o'clock. Nothing here changes the layout.
 */
#include "core/map/standard/map_layout.h"

#include "core/model/arc_object.h"
#include "core/model/stored_geometry/map_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbicle {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Each point counts as a one-unit pixel, so the box reaches x+1 and y+1: the single point (5,7)
// gives {5,7,6,8}. An empty list gives a default Rect.
Rect boundsOf(const std::vector<Point>& points) {
    if (points.empty())
        return {};
    Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
    }
    return r;
}

// Matches by address, so only the very object the label holds counts.
bool names(const MapLabel& label, const ObjectBase& object) {
    return std::find(label.objects.begin(), label.objects.end(), &object) != label.objects.end();
}

} // namespace

// A linear band is a plain rectangle, so its box decides alone; a circular band also needs the
// distance between its radii and the angle within its sweep.
bool bandContains(const MapLayout& layout, const MapBand& band, Point point) {
    if (!band.box.contains(point))
        return false;
    if (layout.linear)
        return true;
    const double dx = double(point.x) - layout.center.x;
    const double dy = double(point.y) - layout.center.y;
    const double distance = std::hypot(dx, dy);
    if (distance < band.innerRadius || distance > band.outerRadius)
        return false;
    // atan2(dx, -dy) gives 0 for a point straight above the centre (dx 0, dy negative) and π/2 for
    // one straight right of it, so angles run clockwise from 12 o'clock like the band's.
    double angle = std::atan2(dx, -dy) - band.startAngle;
    // fmod keeps the sign, so a negative result is wrapped into [0, 2π): a point at 0.1 against a
    // band starting at 6.2 gives -6.1, then about 0.18, which a band crossing 12 o'clock with a
    // sweep of at least 0.18 contains.
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0)
        angle += kTwoPi;
    return angle <= band.sweep;
}

// Starts from the backbone: a pen-thick strip as long as the line on a linear map, the circle's
// square on a circular one; with no radius it starts empty and only the drawn items count.
Rect MapLayout::drawingBounds() const {
    Rect bounds;
    if (radius > 0) {
        if (linear)
            bounds = {center.x - radius, lineY - backbonePen.width, center.x + radius,
                      lineY + backbonePen.width};
        else
            bounds = {center.x - radius, center.y - radius, center.x + radius, center.y + radius};
    }
    for (const MapBand& band : bands)
        bounds = bounds.united(band.box);
    for (const MapLabel& label : labels) {
        bounds = bounds.united(label.box);
        bounds = bounds.united(boundsOf(label.leader));
    }
    for (const MapTick& tick : ticks)
        bounds = bounds.united(tick.box).united(boundsOf({tick.line[0], tick.line[1]}));
    for (const MapText& text : texts)
        bounds = bounds.united(text.box);
    return bounds;
}

const MapLabel* MapLayout::labelAt(Point point) const {
    // The label drawn last lies on top.
    for (std::size_t i = labels.size(); i-- > 0;)
        if (labels[i].box.contains(point))
            return &labels[i];
    return nullptr;
}

// No linear case is tested: a point is on an ORF when its distance is within `reach` of the lane's
// middle radius and its clockwise angle falls in the span. The first ORF in vector order that
// matches wins.
const MapOrf* MapLayout::orfAt(Point point) const {
    const double dx = double(point.x) - center.x;
    const double dy = double(point.y) - center.y;
    const double distance = std::hypot(dx, dy);
    const double pointAngle = std::atan2(dx, -dy);
    for (const MapOrf& orf : orfs) {
        if (std::fabs(distance - orf.radius) > orf.reach)
            continue;
        double angle = std::fmod(pointAngle - orf.startAngle, kTwoPi);
        if (angle < 0)
            angle += kTwoPi;
        if (angle <= orf.sweep)
            return &orf;
    }
    return nullptr;
}

// A label with no objects returns null at once, without looking at the bands beneath it.
const ObjectBase* MapLayout::objectAt(Point point) const {
    for (std::size_t i = texts.size(); i-- > 0;)
        if (texts[i].box.contains(point))
            return texts[i].object;
    if (const MapLabel* label = labelAt(point))
        return label->objects.empty() ? nullptr : label->objects.front();
    for (std::size_t i = bands.size(); i-- > 0;)
        if (bandContains(*this, bands[i], point))
            return bands[i].arc;
    return nullptr;
}

std::vector<Rect> MapLayout::boxesOf(const ObjectBase& object) const {
    std::vector<Rect> boxes;
    for (const MapText& text : texts)
        if (text.object == &object)
            boxes.push_back(text.box);
    for (const MapLabel& label : labels)
        if (names(label, object))
            boxes.push_back(label.box);
    return boxes;
}

const MapBand* MapLayout::bandOf(const ArcObject& arc) const {
    for (const MapBand& band : bands)
        if (band.arc == &arc)
            return &band;
    return nullptr;
}

Rect MapLayout::areaOf(const ObjectBase& object) const {
    Rect area;
    for (const Rect& box : boxesOf(object))
        area = area.united(box);
    for (const MapLabel& label : labels)
        if (names(label, object))
            area = area.united(boundsOf(label.leader));
    // The cast relies on kind() reporting Arc only for ArcObject.
    if (object.kind() == ObjectKind::Arc)
        if (const MapBand* band = bandOf(static_cast<const ArcObject&>(object)))
            area = area.united(band->box);
    return area;
}

std::vector<const MapLabel*> MapLayout::groups() const {
    std::vector<const MapLabel*> found;
    for (const MapLabel& label : labels)
        if (label.grouped)
            found.push_back(&label);
    return found;
}

// Scales the offset from the stored centre and adds it to the layout's centre (the line height for
// y on a linear map), rounded and clamped: scale 2, stored centre (100,100), stored (110,95) and
// centre (500,400) give (520,390).
Point MapLayout::fromStored(Point stored) const {
    const auto along = [this](double offset, std::int32_t origin) {
        return clampCoordinate(origin + std::llround(offset * storedScale));
    };
    return {along(double(stored.x) - storedCenter.x, center.x),
            along(double(stored.y) - storedCenter.y, linear ? lineY : center.y)};
}

// The inverse for lengths: 20 layout units at scale 2 become 10; a scale of zero or less returns
// the distance unchanged rather than dividing by it.
std::int32_t MapLayout::toStoredDistance(std::int32_t distance) const {
    return storedScale > 0 ? std::int32_t(std::lround(distance / storedScale)) : distance;
}

} // namespace orbicle
