/*
 * Draws a plasmid map onto a Canvas by dispatching each object by kind. Text objects draw their
 * styled label, markers add a leader line, and arcs add a label with a leader when they have text,
 * then their band. Pens come from the owning plasmid's options, with a default pen for objects
 * without an owner. drawPlasmid resets the brush, draws the backbone, then makes two passes over
 * the objects so that arcs come either before or after all others.
 */
#include "core/map/classic/map_renderer.h"

#include "core/map/canvas.h"
#include "core/map/classic/arc_band_renderer.h"
#include "core/map/styled_text_renderer.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

namespace orbicle {

namespace {

/// Leader lines of objects outside any plasmid.
constexpr Pen kDefaultLeaderPen{kBlack, 20};

bool isArc(const ObjectBase& object) {
    return object.kind() == ObjectKind::Arc;
}

} // namespace

MapRenderer::MapRenderer(Canvas& canvas, const TextMeasurer& measurer, bool geometricArcs)
    : canvas_(canvas), measurer_(measurer), geometricArcs_(geometricArcs) {}

void MapRenderer::drawPlasmid(const PlasmidManager& plasmid) {
    const PlasmidOptions& options = plasmid.options;
    canvas_.setBrush(Brush{});
    // A plasmid of zero length gets no backbone, but its objects are still drawn.
    if (plasmid.length > 0) {
        canvas_.setPen(Pen{options.plasmidLineColor, options.plasmidLineWidth});
        const Point c = plasmid.center;
        const std::int32_t r = options.radius;
        if (plasmid.linear)
            canvas_.drawPolyline({{c.x - r, c.y}, {c.x + r, c.y}});
        else
            canvas_.drawEllipse({c.x - r, c.y - r, c.x + r, c.y + r});
    }
    // The passes run !arcsLast and then arcsLast: with preciseMarkers false the first pass draws
    // the arcs, and with it true the arcs come in the second pass, on top of the rest.
    const bool arcsLast = options.preciseMarkers;
    for (const bool arcPass : {!arcsLast, arcsLast}) {
        for (const auto& object : plasmid.objects()) {
            if (isArc(*object) == arcPass)
                drawObject(*object);
        }
    }
}

void MapRenderer::drawObject(const ObjectBase& object) {
    switch (object.kind()) {
    case ObjectKind::Text:
        drawText(static_cast<const TextObject&>(object));
        break;
    case ObjectKind::Marker:
        drawMarker(static_cast<const MarkerObject&>(object));
        break;
    case ObjectKind::Arc:
        drawArc(static_cast<const ArcObject&>(object));
        break;
    }
}

void MapRenderer::drawText(const TextObject& text) {
    drawStyledText(canvas_, measurer_, text.font, text.displayText(), text.bounds, text.alignment);
}

void MapRenderer::drawMarker(const MarkerObject& marker) {
    drawText(marker);
    const PlasmidManager* plasmid = marker.owner;
    drawLeader(marker, plasmid != nullptr
                           ? Pen{plasmid->options.markerColor, plasmid->options.markerLineWidth}
                           : kDefaultLeaderPen);
}

void MapRenderer::drawArc(const ArcObject& arc) {
    const PlasmidManager* plasmid = arc.owner;
    if (!arc.text.empty()) {
        drawText(arc);
        drawLeader(arc, plasmid != nullptr
                            ? Pen{plasmid->options.arcLineColor, plasmid->options.arcLineWidth}
                            : kDefaultLeaderPen);
    }
    // Without an owner the band keeps ArcBandStyle's defaults, including its own geometricArcs
    // value, and the renderer's flag is not used.
    ArcBandStyle style;
    if (plasmid != nullptr) {
        style.outlineColor = plasmid->options.arcOutlineColor;
        style.geometricArcs = geometricArcs_;
    }
    drawArcBand(canvas_, arc, style);
}

void MapRenderer::drawLeader(const MarkerObject& marker, const Pen& pen) {
    const Rect& box = marker.bounds;
    // The leader starts on the label box edge facing the site: the left edge when the site lies
    // left of the box, otherwise the right. It then runs through labelPoint and elbowPoint to the
    // site.
    const std::int32_t nearEdge = marker.sitePoint.x < box.left ? box.left : box.right;
    canvas_.setPen(pen);
    canvas_.drawPolyline(
        {{nearEdge, marker.labelPoint.y}, marker.labelPoint, marker.elbowPoint, marker.sitePoint});
}

} // namespace orbicle
