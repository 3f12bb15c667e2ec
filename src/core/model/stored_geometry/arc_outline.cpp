/*
 * Computes the drawn outline of an arc on a circular or linear map. spanOf derives the base range,
 * the body left between the arrowheads and the half widths, and may switch off arrowheads that do
 * not fit. BandPoints turns a position and a radial (or vertical) offset into a map point.
 * computeArcOutline uses both to fill arc.geometry with its edges, caps, polygon and bounding box.
 */
#include "core/model/stored_geometry/arc_outline.h"

#include "core/model/arc_object.h"
#include "core/model/stored_geometry/map_frame.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orbicle {

namespace {

constexpr double kPi = 3.14159265358979323846;
/// One outline vertex about every this many map units of edge length.
constexpr double kUnitsPerVertex = 14.0;
/// Bounds the vertices of one edge, so a corrupt radius or length cannot exhaust memory.
constexpr double kMaxEdgeVertices = 100000.0;
/// Bounds body positions so later arithmetic on them cannot overflow.
constexpr double kPositionLimit = double(std::int64_t(1) << 52);

// Truncates toward zero, then clamps to ±2^52.
std::int64_t truncatedPosition(double value) {
    return static_cast<std::int64_t>(
        std::clamp(std::trunc(value), -kPositionLimit, kPositionLimit));
}

std::int32_t clampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

/// The body of an arc: its first and last base and where the arrowheads leave the band.
struct ArcSpan {
    std::int64_t first = 0;     // s
    std::int64_t last = 0;      // e
    std::int64_t bodyFirst = 0; // s'
    std::int64_t bodyLast = 0;  // e'
    // startArrow is the anticlockwise head at `first` and endArrow the clockwise head at `last`;
    // each moves its end of the body inward by the arrowhead length.
    bool startArrow = false;
    bool endArrow = false;
    std::int32_t halfWidth = 0;      // floor(w/2)
    std::int32_t arrowHalfWidth = 0; // hw
};

ArcSpan spanOf(ArcObject& arc, const MapFrame& frame) {
    const double arrowLength = arrowheadLength(arc, frame);
    const double basePairs = arc.length;
    const bool both = (arc.arrowheads & kArrowBoth) == kArrowBoth;
    // Writes back to the arc: one head needs more base pairs than its length, and both need more
    // than twice it. With length 30, arrow length 20 and both heads, 30 <= 40, so both are
    // dropped.
    if (arc.arrowheads != kArrowNone &&
        (basePairs <= arrowLength || (both && basePairs <= 2 * arrowLength)))
        arc.arrowheads = kArrowNone;

    ArcSpan span;
    span.first = arc.position;
    // Computed in int64 so that position plus length cannot overflow.
    span.last = std::int64_t(arc.position) + arc.length - 1;
    span.endArrow = (arc.arrowheads & kArrowClockwise) != 0;
    span.startArrow = (arc.arrowheads & kArrowAntiClockwise) != 0;
    // Example: first 100 with arrow length 12.7 gives a body starting at 112.
    span.bodyFirst =
        span.startArrow ? truncatedPosition(double(span.first) + arrowLength) : span.first;
    span.bodyLast = span.endArrow ? truncatedPosition(double(span.last) - arrowLength) : span.last;
    span.halfWidth = floorHalf(clampCoordinate(arc.width));
    // arrowheadWidth counts in percent of the full width, which gives a half width: width 20 and
    // arrowheadWidth 150 give 15.
    span.arrowHalfWidth = clampCoordinate(mulDivRound(arc.width, arc.arrowheadWidth, 200));
    return span;
}

std::int32_t vertexCount(std::int64_t edgeRadius, const MapFrame& frame, const ArcSpan& span) {
    const auto bodyBasePairs = double(span.bodyLast - span.bodyFirst + 1);
    // One vertex per 14 map units of edge length, plus one: radius 1000, map length 5000 and a 500
    // bp body give 628.3 / 14 + 1 = 45.9, truncated to 45.
    const double count = std::trunc(
        double(edgeRadius) * (2.0 * kPi / frame.length) * bodyBasePairs / kUnitsPerVertex + 1.0);
    return static_cast<std::int32_t>(std::clamp(count, 1.0, kMaxEdgeVertices));
}

Rect circleSquare(Point center, std::int32_t r) {
    return {center.x - r, center.y - r, center.x + r, center.y + r};
}

// An empty polygon gives an empty Rect.
Rect boxAround(const std::vector<Point>& points) {
    if (points.empty())
        return {};
    Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box.inflated(2, 2);
}

/// Maps (position, radius offset) pairs to map points for one layout kind.
class BandPoints {
  public:
    BandPoints(const MapFrame& frame) : frame_(frame) {}

    /// A point of the band: circular at radius R + offset, linear at y = cy + offset.
    Point at(double position, std::int32_t offset) const {
        // The position is truncated to whole bases before it is mapped along the line.
        if (frame_.linear)
            return {frame_.center.x + frame_.linearOffset(static_cast<std::int64_t>(position)),
                    frame_.center.y + offset};
        // The radius plus offset is summed in int64 and clamped to int32.
        return frame_.circularPoint(position, clampToInt32(std::int64_t(frame_.radius) + offset));
    }

    ArcEdge edge(std::int64_t from, std::int64_t to, std::int32_t offset) const {
        ArcEdge edge;
        // start lies at `to` and end at `from`; callers pass the first base as `from`, so start is
        // the last base's point.
        edge.start = at(double(to), offset);
        edge.end = at(double(from), offset);
        if (frame_.linear)
            edge.square = Rect::spanning(edge.end, edge.start);
        else
            edge.square =
                circleSquare(frame_.center, clampToInt32(std::int64_t(frame_.radius) + offset));
        return edge;
    }

    ArcEndCap cap(bool arrowhead, std::int64_t bodyEnd, std::int64_t tipBase,
                  const ArcSpan& span) const {
        ArcEndCap cap;
        cap.arrowhead = arrowhead;
        // The points run from the outer edge through the arrow's outer corner, the tip and the
        // arrow's inner corner to the inner edge. Without an arrowhead tipBase equals bodyEnd, so
        // the tip lies on the body's end.
        cap.edgeOuter = at(double(bodyEnd), span.halfWidth);
        cap.arrowOuter = at(double(bodyEnd), span.arrowHalfWidth);
        cap.tip = at(double(tipBase), 0);
        cap.arrowInner = at(double(bodyEnd), -span.arrowHalfWidth);
        cap.edgeInner = at(double(bodyEnd), -span.halfWidth);
        return cap;
    }

  private:
    const MapFrame& frame_;
};

std::vector<Point> circularPolygon(const MapFrame& frame, const ArcSpan& span,
                                   const BandPoints& band) {
    // The outer and inner edges get separate counts because their radii differ; the inner edge
    // gets fewer vertices.
    const std::int32_t outerCount =
        vertexCount(std::int64_t(frame.radius) + span.halfWidth, frame, span);
    const std::int32_t innerCount =
        vertexCount(std::int64_t(frame.radius) - span.halfWidth, frame, span);
    const auto bodyBasePairs = double(span.bodyLast - span.bodyFirst + 1);

    std::vector<Point> polygon;
    polygon.reserve(std::size_t(outerCount) + std::size_t(innerCount) + 6);
    // count - 1 points spaced bodyBasePairs / count apart, then the exact bodyLast point, give
    // each edge count points.
    for (std::int32_t k = 0; k + 1 < outerCount; ++k)
        polygon.push_back(
            band.at(double(span.bodyFirst) + k * bodyBasePairs / outerCount, span.halfWidth));
    polygon.push_back(band.at(double(span.bodyLast), span.halfWidth));
    // The outline goes out along the outer edge, around the arrow tip at `last`, then back along
    // the inner edge.
    if (span.endArrow) {
        polygon.push_back(band.at(double(span.bodyLast), span.arrowHalfWidth));
        polygon.push_back(band.at(double(span.last), 0));
        polygon.push_back(band.at(double(span.bodyLast), -span.arrowHalfWidth));
    }
    for (std::int32_t k = 0; k + 1 < innerCount; ++k)
        polygon.push_back(
            band.at(double(span.bodyLast) - k * bodyBasePairs / innerCount, -span.halfWidth));
    polygon.push_back(band.at(double(span.bodyFirst), -span.halfWidth));
    if (span.startArrow) {
        polygon.push_back(band.at(double(span.bodyFirst), -span.arrowHalfWidth));
        polygon.push_back(band.at(double(span.first), 0));
        polygon.push_back(band.at(double(span.bodyFirst), span.arrowHalfWidth));
    }
    // The polygon is returned without repeating its first point.
    return polygon;
}

std::vector<Point> linearPolygon(const ArcSpan& span, const BandPoints& band) {
    // Linear offsets are y offsets: the inner edge lies above the line (smaller y).
    std::vector<Point> polygon;
    // Linear edges are straight, so each needs only its two end points.
    polygon.push_back(band.at(double(span.bodyFirst), -span.halfWidth));
    polygon.push_back(band.at(double(span.bodyLast), -span.halfWidth));
    if (span.endArrow) {
        polygon.push_back(band.at(double(span.bodyLast), -span.arrowHalfWidth));
        polygon.push_back(band.at(double(span.last), 0));
        polygon.push_back(band.at(double(span.bodyLast), span.arrowHalfWidth));
    }
    polygon.push_back(band.at(double(span.bodyLast), span.halfWidth));
    polygon.push_back(band.at(double(span.bodyFirst), span.halfWidth));
    if (span.startArrow) {
        polygon.push_back(band.at(double(span.bodyFirst), span.arrowHalfWidth));
        polygon.push_back(band.at(double(span.first), 0));
        polygon.push_back(band.at(double(span.bodyFirst), -span.arrowHalfWidth));
    }
    // The first point is repeated to close the outline.
    polygon.push_back(polygon.front());
    return polygon;
}

} // namespace

std::int32_t mulDivRound(std::int32_t a, std::int32_t b, std::int32_t c) {
    // A zero divisor gives 0.
    if (c == 0)
        return 0;
    std::int64_t numerator = std::int64_t(a) * b;
    std::int64_t divisor = c;
    // The sign moves to the numerator so the divisor is positive.
    if (divisor < 0) {
        numerator = -numerator;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    // Halves round away from zero: (5, 1, 2) gives 3 and (-5, 1, 2) gives -3.
    const std::int64_t rounded =
        numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor);
    return clampToInt32(rounded);
}

double arrowheadLength(const ArcObject& arc, const MapFrame& frame) {
    const double r = frame.radius;
    if (frame.linear)
        return double(frame.half()) * arc.width / r;
    // width / r is the angle, in radians, that the width spans at radius r; times length / 2π it
    // becomes base pairs. Length 6283, width 10 and radius 100 give 0.1 rad, about 100 bp.
    return (1.0 / (2.0 * kPi)) * frame.length * (arc.width / r);
}

void computeArcOutline(ArcObject& arc, const MapFrame& frame) {
    ArcGeometry& geometry = arc.geometry;
    // Everything is reset except drawnAsFragment.
    const bool fragment = geometry.drawnAsFragment;
    geometry = ArcGeometry{};
    geometry.drawnAsFragment = fragment;
    geometry.center = frame.center;
    geometry.radius = frame.radius;
    geometry.linearLayout = frame.linear;
    // Without a length or a radius the geometry keeps only its center, radius and layout, with no
    // polygon.
    if (frame.length <= 0 || frame.radius <= 0)
        return;

    // spanOf may clear arc.arrowheads, and that change stays on the arc.
    const ArcSpan span = spanOf(arc, frame);
    const BandPoints band(frame);
    geometry.innerEdge = band.edge(span.bodyFirst, span.bodyLast, -span.halfWidth);
    geometry.outerEdge = band.edge(span.bodyFirst, span.bodyLast, span.halfWidth);
    // The center line spans the full arc, tips included; the other lines cover only the body.
    geometry.centerLine = band.edge(span.first, span.last, 0);
    geometry.arrowOuterLine = band.edge(span.bodyFirst, span.bodyLast, span.arrowHalfWidth);
    geometry.arrowInnerLine = band.edge(span.bodyFirst, span.bodyLast, -span.arrowHalfWidth);
    geometry.startCap = band.cap(span.startArrow, span.bodyFirst, span.first, span);
    geometry.endCap = band.cap(span.endArrow, span.bodyLast, span.last, span);
    geometry.polygon =
        frame.linear ? linearPolygon(span, band) : circularPolygon(frame, span, band);
    geometry.box = boxAround(geometry.polygon);
}

} // namespace orbicle
