/*
 * Checks a finished MapLayout against drawing rules and collects one readable message per fault,
 * naming labels by text and box. Plain geometry helpers serve both checkers: distances from the
 * centre to a box, an orientation test and segment and polyline intersection. circularLayoutFaults
 * checks the circle's centring, labels against the page, the bands, each other, titles and
 * leaders, then titles against the bands and arcs against the drawn bands. linearLayoutFaults
 * checks the same label rules against the top of the line and its bands, then compares band and
 * arc counts. Both return an empty vector for a layout without faults.
 */
#pragma once

// Checks of a standard layout's geometry from its data: each returns what is wrong, one line
// per fault, so a failing test names the labels concerned.
#include "core/map/standard/map_layout.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace orbicle::test {

// Boxes print as "[left,top,right,bottom]" in the fault messages.
inline std::string boxText(const Rect& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + "]";
}

/// The distance from the centre to the nearest and to the farthest point of a box.
inline double nearestDistance(const Rect& box, Point c) {
    // dx is how far the centre lies outside the box on x, and 0 when it lies between left and
    // right. For a box from x = 10 to 20 and c.x = 5, dx = 5. A centre inside the box gives
    // distance 0.
    const double dx = std::max({double(box.left) - c.x, 0.0, double(c.x) - box.right});
    const double dy = std::max({double(box.top) - c.y, 0.0, double(c.y) - box.bottom});
    return std::hypot(dx, dy);
}

inline double farthestDistance(const Rect& box, Point c) {
    // The farthest point is the corner at the larger offset on each axis.
    const double dx =
        std::max(std::fabs(double(box.left) - c.x), std::fabs(double(box.right) - c.x));
    const double dy =
        std::max(std::fabs(double(box.top) - c.y), std::fabs(double(box.bottom) - c.y));
    return std::hypot(dx, dy);
}

// The sign tells on which side of line o→a the point b lies, and 0 means collinear. Widening to
// long long before multiplying keeps products of large int32 coordinates from overflowing.
inline long long cross(Point o, Point a, Point b) {
    return (long long)(a.x - o.x) * (b.y - o.y) - (long long)(a.y - o.y) * (b.x - o.x);
}

// Only a bounding-box test. It is valid as a point-on-segment test only because callers use it
// just after a cross product of 0 has shown the point collinear.
inline bool onSegment(Point p, Point a, Point b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// Whether two segments share any point.
inline bool segmentsMeet(Point a, Point b, Point c, Point d) {
    const long long d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c),
                    d4 = cross(a, b, d);
    // A proper crossing needs each segment's ends strictly on opposite sides of the other's line.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Otherwise the segments meet only where an endpoint lies on the other segment. This counts
    // shared endpoints and collinear overlaps as meeting.
    return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) ||
           (d3 == 0 && onSegment(c, a, b)) || (d4 == 0 && onSegment(d, a, b));
}

inline bool polylinesMeet(const std::vector<Point>& p, const std::vector<Point>& q) {
    // A polyline of fewer than two points has no segment and never meets anything.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        for (std::size_t j = 0; j + 1 < q.size(); ++j)
            if (segmentsMeet(p[i], p[i + 1], q[j], q[j + 1]))
                return true;
    return false;
}

/// Every fault of a circular layout against the rules a printed map must keep.
inline std::vector<std::string> circularLayoutFaults(const MapLayout& layout,
                                                     const PlasmidManager& plasmid) {
    std::vector<std::string> faults;
    const auto name = [](const MapLabel& label) {
        return "'" + label.text.text + "' " + boxText(label.box);
    };
    const Point c = layout.center;
    // The backbone's centre is the page's centre within 2 %.
    const double pageX = (layout.page.left + layout.page.right) / 2.0;
    const double pageY = (layout.page.top + layout.page.bottom) / 2.0;
    // The allowed offset is 2 % of each page dimension. A page 10000 wide lets the centre sit 200
    // off on x.
    if (std::fabs(c.x - pageX) > 0.02 * layout.page.width() ||
        std::fabs(c.y - pageY) > 0.02 * layout.page.height())
        faults.push_back("the circle is off the page's centre");
    // Both limits start at the backbone radius, so the circle itself is checked even when there
    // are no bands.
    double bandsOuter = layout.radius;
    double bandsInner = layout.radius;
    for (const MapBand& band : layout.bands) {
        bandsOuter = std::max<double>(bandsOuter, band.outerRadius);
        bandsInner = std::min<double>(bandsInner, band.innerRadius);
    }
    const auto& labels = layout.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect& box = labels[i].box;
        if (!(box.left >= layout.page.left && box.top >= layout.page.top &&
              box.right <= layout.page.right && box.bottom <= layout.page.bottom))
            faults.push_back(name(labels[i]) + " leaves the picture");
        // The nearest point of a label must lie strictly beyond the outermost band radius.
        if (nearestDistance(box, c) <= bandsOuter)
            faults.push_back(name(labels[i]) + " crosses the circle or a band");
        // j starts after i so each pair is reported once.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (box.intersects(labels[j].box))
                faults.push_back(name(labels[i]) + " overlaps " + name(labels[j]));
        // Free texts are exempt. Every other role counts as the title here.
        for (const MapText& text : layout.texts)
            if (text.role != MapText::Role::Free && box.intersects(text.box))
                faults.push_back(name(labels[i]) + " overlaps the title");
        // Because segmentsMeet counts touching ends, two leaders sharing a point are reported as
        // crossing.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (polylinesMeet(labels[i].leader, labels[j].leader))
                faults.push_back("the leaders of " + name(labels[i]) + " and " + name(labels[j]) +
                                 " cross");
    }
    for (const MapText& text : layout.texts) {
        if (text.role == MapText::Role::Free)
            continue;
        // Titles sit inside the ring, so a text's farthest corner must stay strictly within the
        // innermost inner radius.
        if (farthestDistance(text.box, c) >= bandsInner)
            faults.push_back("the title text '" + text.text.text + "' reaches the bands");
    }
    // Every arc of the plasmid is drawn as a band.
    std::set<const ArcObject*> drawn;
    for (const MapBand& band : layout.bands)
        drawn.insert(band.arc);
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Arc &&
            !drawn.count(static_cast<const ArcObject*>(object.get())))
            faults.push_back("the arc '" + static_cast<const ArcObject&>(*object).text.text +
                             "' has no band");
    return faults;
}

/// Every fault of a linear layout: labels apart, above the bands, on the page, leaders apart.
inline std::vector<std::string> linearLayoutFaults(const MapLayout& layout,
                                                   const PlasmidManager& plasmid) {
    std::vector<std::string> faults;
    const auto name = [](const MapLabel& label) {
        return "'" + label.text.text + "' " + boxText(label.box);
    };
    // bandsTop is the smallest y among the line and the band tops. A label's bottom must not go
    // below it, which keeps labels above everything drawn on the line.
    std::int32_t bandsTop = layout.lineY;
    for (const MapBand& band : layout.bands)
        bandsTop = std::min(bandsTop, band.box.top);
    const auto& labels = layout.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect& box = labels[i].box;
        if (!(box.left >= layout.page.left && box.top >= layout.page.top &&
              box.right <= layout.page.right && box.bottom <= layout.page.bottom))
            faults.push_back(name(labels[i]) + " leaves the picture");
        if (box.bottom > bandsTop)
            faults.push_back(name(labels[i]) + " reaches the line or a band");
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (box.intersects(labels[j].box))
                faults.push_back(name(labels[i]) + " overlaps " + name(labels[j]));
            if (polylinesMeet(labels[i].leader, labels[j].leader))
                faults.push_back("the leaders of " + name(labels[i]) + " and " + name(labels[j]) +
                                 " cross");
        }
        for (const MapText& text : layout.texts)
            if (text.role != MapText::Role::Free && box.intersects(text.box))
                faults.push_back(name(labels[i]) + " overlaps the title");
    }
    // Only the counts are compared, not which arc each band draws.
    std::size_t arcs = 0;
    for (const auto& object : plasmid.objects())
        arcs += object->kind() == ObjectKind::Arc ? 1 : 0;
    if (layout.bands.size() != arcs)
        faults.push_back("not every arc has its band");
    return faults;
}

} // namespace orbicle::test
