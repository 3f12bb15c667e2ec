/*
 * Draws an arc's band on a Canvas from the geometry its layout stored. drawArcBand sets a solid or
 * hatched brush and the arc colour as background. Linear and non-geometric bands are then drawn as
 * the stored polygon with the outline pen. Otherwise the polygon is filled without an outline, and
 * circular edges and end closures are drawn over it. Pen, brush, background and fill rule are
 * canvas state, so each is set before the drawing that uses it.
 */
#include "core/map/arc_band_renderer.h"

#include "core/map/canvas.h"
#include "core/model/arc_object.h"

#include <cstdlib>

namespace orbicle {

namespace {

constexpr std::int32_t kOutlineWidth = 20;
/// An edge whose ends are this close on both axes would be drawn as a full circle; skip it.
constexpr std::int32_t kDegenerateEdge = 5;

// E.g. ends (100,100) and (104,97) differ by 4 and 3, so the edge is skipped rather than drawn as
// the whole ellipse that equal rays give.
bool isDegenerate(const ArcEdge& edge) {
    return std::abs(edge.start.x - edge.end.x) <= kDegenerateEdge &&
           std::abs(edge.start.y - edge.end.y) <= kDegenerateEdge;
}

/// An edge runs clockwise from its start to its end; the canvas draws counter-clockwise.
void drawEdge(Canvas& canvas, const ArcEdge& edge) {
    if (!isDegenerate(edge))
        canvas.drawArc(edge.square, edge.end, edge.start);
}

void drawGeometricOutline(Canvas& canvas, const ArcObject& arc) {
    const ArcGeometry& g = arc.geometry;
    drawEdge(canvas, g.outerEdge);
    drawEdge(canvas, g.innerEdge);
    // Arrowheads join outer edge, arrow outer line, centre-line tip, arrow inner line and inner
    // edge. Without an arrowhead a straight line closes that end.
    if (arc.arrowheads & kArrowClockwise)
        canvas.drawPolyline({g.outerEdge.end, g.arrowOuterLine.end, g.centerLine.end,
                             g.arrowInnerLine.end, g.innerEdge.end});
    else
        canvas.drawPolyline({g.innerEdge.end, g.outerEdge.end});
    if (arc.arrowheads & kArrowAntiClockwise)
        canvas.drawPolyline({g.outerEdge.start, g.arrowOuterLine.start, g.centerLine.start,
                             g.arrowInnerLine.start, g.innerEdge.start});
    else
        canvas.drawPolyline({g.innerEdge.start, g.outerEdge.start});
}

} // namespace

Brush arcFillBrush(const ArcObject& arc) {
    // Index 0 and any damaged value fall back to solid in the arc colour.
    if (arc.fill < 1 || arc.fill > 6)
        return Brush{Brush::Kind::Solid, arc.color, Hatch::None};
    // Black lines, with gaps showing the background colour set in drawArcBand.
    return Brush{Brush::Kind::Hatched, kBlack, static_cast<Hatch>(arc.fill)};
}

void drawArcBand(Canvas& canvas, const ArcObject& arc, const ArcBandStyle& style) {
    const ArcGeometry& g = arc.geometry;
    if (g.polygon.empty())
        return;
    const Pen outline{style.outlineColor, kOutlineWidth};
    canvas.setBrush(arcFillBrush(arc));
    canvas.setBackgroundColor(arc.color);
    if (g.linearLayout) {
        canvas.setPen(outline);
        canvas.drawPolygon(g.polygon);
        return;
    }
    // The winding rule is set here and never reset, so it stays on the canvas for whatever is
    // drawn next.
    canvas.setWindingFill(true);
    if (!style.geometricArcs) {
        canvas.setPen(outline);
        canvas.drawPolygon(g.polygon);
        return;
    }
    // A null pen fills the polygon without its chord outline, which the true arcs below replace.
    canvas.setPen(Pen{outline.color, 0, true});
    canvas.drawPolygon(g.polygon);
    canvas.setPen(outline);
    drawGeometricOutline(canvas, arc);
}

} // namespace orbicle
