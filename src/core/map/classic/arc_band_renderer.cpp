#include "core/map/classic/arc_band_renderer.h"

#include "core/map/canvas.h"
#include "core/model/arc_object.h"

#include <cstdlib>

namespace orbicle {

namespace {

constexpr std::int32_t kOutlineWidth = 20;
/// An edge whose ends are this close on both axes would be drawn as a full circle; skip it.
constexpr std::int32_t kDegenerateEdge = 5;

bool isDegenerate(const ArcEdge& edge) {
    return std::abs(edge.start.x - edge.end.x) <= kDegenerateEdge &&
           std::abs(edge.start.y - edge.end.y) <= kDegenerateEdge;
}

/// A circular edge runs clockwise on the page from `end` (the earlier base) to `start` (the
/// later one), so the canvas, which draws counter-clockwise, goes from `start` to `end`.
void drawEdge(Canvas& canvas, const ArcEdge& edge) {
    if (!isDegenerate(edge))
        canvas.drawArc(edge.square, edge.start, edge.end);
}

/// Closes one end of the body: through the arrowhead when it has one, else straight across.
/// `atLastBase` selects the end at the arc's last base, where every edge has its `start`.
void drawEndClosure(Canvas& canvas, const ArcGeometry& g, bool arrowhead, bool atLastBase) {
    const auto point = [atLastBase](const ArcEdge& edge) {
        return atLastBase ? edge.start : edge.end;
    };
    if (arrowhead)
        canvas.drawPolyline({point(g.outerEdge), point(g.arrowOuterLine), point(g.centerLine),
                             point(g.arrowInnerLine), point(g.innerEdge)});
    else
        canvas.drawPolyline({point(g.innerEdge), point(g.outerEdge)});
}

void drawGeometricOutline(Canvas& canvas, const ArcObject& arc) {
    const ArcGeometry& g = arc.geometry;
    drawEdge(canvas, g.outerEdge);
    drawEdge(canvas, g.innerEdge);
    drawEndClosure(canvas, g, (arc.arrowheads & kArrowClockwise) != 0, true);
    drawEndClosure(canvas, g, (arc.arrowheads & kArrowAntiClockwise) != 0, false);
}

} // namespace

Brush arcFillBrush(const ArcObject& arc) {
    if (arc.fill < 1 || arc.fill > 6)
        return Brush{Brush::Kind::Solid, arc.color, Hatch::None};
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
    canvas.setWindingFill(true);
    if (!style.geometricArcs) {
        canvas.setPen(outline);
        canvas.drawPolygon(g.polygon);
        return;
    }
    canvas.setPen(Pen{outline.color, 0, true});
    canvas.drawPolygon(g.polygon);
    canvas.setPen(outline);
    drawGeometricOutline(canvas, arc);
}

} // namespace orbicle
