#pragma once

#include "core/model/marker_object.h"

#include <cstdint>
#include <vector>

namespace orbicle {

/// Arrowhead placement of an arc.
enum ArcArrowheads : std::int32_t {
    kArrowNone = 0,
    kArrowClockwise = 1,
    kArrowAntiClockwise = 2,
    kArrowBoth = 3
};

/// One edge of an arc band as the last layout computed it.
/// Circular layout: `square` bounds the edge's whole circle (centre ± radius) and the edge
/// runs clockwise on the page from `end` to `start`; `start` lies at the arc's later base
/// and `end` at its earlier one, so `Canvas::drawArc(square, start, end)`, which goes
/// counter-clockwise, traces exactly the edge.
/// Linear layout: the edge is the horizontal segment from `end` (left) to `start` (right);
/// `square` is the segment's span.
struct ArcEdge {
    Rect square;
    Point start;
    Point end;
};

/// How one end of an arc band is closed when the edges are drawn as true circular arcs.
/// With an arrowhead the outline runs edgeOuter -> arrowOuter -> tip -> arrowInner ->
/// edgeInner; without one it is the straight line from edgeInner to edgeOuter.
struct ArcEndCap {
    bool arrowhead = false;
    Point edgeOuter;  ///< where the outer edge ends at this end of the body
    Point arrowOuter; ///< the arrowhead's outer corner (on the arrowhead-outer line)
    Point tip;        ///< the arrowhead's point, on the centre line at the arc's first or last base
    Point arrowInner; ///< the arrowhead's inner corner (on the arrowhead-inner line)
    Point edgeInner;  ///< where the inner edge ends at this end of the body
};

/// The outline of an arc as the last layout computed it; never stored.
/// The body is the band without its arrowheads: from s' (the first base, moved in by one
/// arrowhead length when the start carries an arrowhead) to e' (likewise at the end).
struct ArcGeometry {
    std::vector<Point> polygon; ///< closed implicitly; the band with its arrowheads
    Rect box;                   ///< the polygon's bounding box grown by 2 units on every side
    Point center;               ///< the map centre used for the layout
    std::int32_t radius = 0;    ///< the plasmid radius used for the layout
    bool linearLayout = false;
    bool drawnAsFragment = false;
    ArcEdge innerEdge;      ///< radius R - floor(w/2) (linear: the line above the sequence), s'..e'
    ArcEdge outerEdge;      ///< radius R + floor(w/2) (linear: below), s'..e'
    ArcEdge centerLine;     ///< radius R, from the first to the last base
    ArcEdge arrowOuterLine; ///< radius R + arrowhead half width, s'..e'
    ArcEdge arrowInnerLine; ///< radius R - arrowhead half width, s'..e'
    ArcEndCap startCap;     ///< the end at s' (arrowhead when `arrowheads` has bit 2)
    ArcEndCap endCap;       ///< the end at e' (arrowhead when `arrowheads` has bit 1)
};

/// A labelled region drawn as a band along the plasmid; `position` is its first base.
class ArcObject : public MarkerObject {
  public:
    ArcObject() = default;
    ArcObject(StyleText label, std::int32_t firstBase, std::int32_t basePairs,
              std::int32_t arrowKind = kArrowNone, FontDescr baseFont = {})
        : MarkerObject(std::move(label), firstBase, std::move(baseFont)), length(basePairs),
          arrowheads(arrowKind) {}

    std::unique_ptr<ObjectBase> clone() const override;
    ObjectKind kind() const override { return ObjectKind::Arc; }
    std::string describe() const override;
    bool hitTest(Point point) const override;
    Rect getBounds() const override;
    std::string getNumberSuffix() const override;
    std::int32_t getMiddle() const override { return position + length / 2; }
    /// Last base pair the arc covers.
    std::int32_t lastBase() const { return position + length - 1; }

    std::int32_t length = 0;
    std::int32_t fill = 0;
    std::int32_t width = 144;
    std::int32_t arrowheads = kArrowNone;
    std::int32_t arrowheadWidth = 200;
    ColorRef color = kWhite;
    ArcGeometry geometry;
};

} // namespace orbicle
