/*
 * Paints a finished MapLayout onto a Canvas in a fixed back-to-front order: backbone, GC plot, ORF
 * arrows, feature bands with their names, position ticks, leaders and labels, then free texts.
 * Every shape and box comes precomputed in the layout. The renderer only sets pen, brush and fill
 * mode before each batch and draws, measuring text only to place letters and runs. The measurer
 * must be the one the layout used, or text widths drift from the boxes the layout reserved for
 * them.
 */
#include "core/map/standard/map_layout_renderer.h"

#include "core/map/canvas.h"
#include "core/map/standard/map_layout.h"
#include "core/map/styled_text_renderer.h"
#include "core/model/text_measurer.h"
#include "core/model/text_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbicle {

namespace {

/// Draws a one-line styled text along a circle, letter by letter, each letter turned to the
/// circle's tangent where it stands.
void drawTextOnRing(Canvas& canvas, const TextMeasurer& measurer, const MapLayout& layout,
                    const MapBand& band) {
    const StyleText& text = band.text;
    const FontDescr& font = band.font;
    const std::int32_t height = measurer.lineHeight(font);
    // Clamped to at least 1 so that turning a distance along the circle into an angle never
    // divides by zero or a negative radius.
    const double radius = std::max(band.textRadius, 1.0);
    // Flipped text runs the other way round the circle and is turned a further 180 degrees, so a
    // name on the lower half still reads upright.
    const double direction = band.textFlipped ? -1.0 : 1.0;
    const std::int32_t width = measurer.lineWidth(font, text, 0, text.text.size());
    // Starting at minus half the width centres the text on textAngle. Each letter's middle
    // distance along the arc, divided by the radius, gives its angle offset. Example: width 100,
    // radius 500, first letter 10 wide: (-50 + 5) / 500 = -0.09 rad.
    double along = -width / 2.0;
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        const std::uint8_t style = text.styleAt(i);
        const std::string_view letter = std::string_view(text.text).substr(i, 1);
        const std::int32_t advance = measurer.runWidth(font, style, letter);
        const double angle = band.textAngle + direction * (along + advance / 2.0) / radius;
        // Angle 0 points straight up from the centre and grows clockwise on the page. That is why
        // x uses sin and y subtracts cos: page y grows downward.
        const Point pivot{layout.center.x + std::int32_t(std::lround(radius * std::sin(angle))),
                          layout.center.y - std::int32_t(std::lround(radius * std::cos(angle)))};
        const double degrees = angle * 180 / std::numbers::pi + (band.textFlipped ? 180 : 0);
        // The offset of minus half the advance and minus half the line height puts the letter's
        // centre on the pivot before it is turned.
        canvas.drawTurnedTextRun(pivot, degrees, {-advance / 2, -height / 2}, font, style, letter);
        along += advance;
    }
}

} // namespace

MapLayoutRenderer::MapLayoutRenderer(Canvas& canvas, const TextMeasurer& measurer)
    : canvas_(canvas), measurer_(measurer) {}

// This is the painting order, so each step covers the ones before it. For example, labels come
// after bands and ticks so that their text stays readable on top.
void MapLayoutRenderer::draw(const MapLayout& layout) {
    drawBackbone(layout);
    drawGcPlot(layout);
    drawOrfs(layout);
    drawBands(layout);
    drawTicks(layout);
    drawLabels(layout);
    drawTexts(layout);
}

void MapLayoutRenderer::drawBackbone(const MapLayout& layout) {
    // A radius of zero or less is the layout made for a plasmid without sequence, which has no
    // backbone.
    if (layout.radius <= 0)
        return;
    canvas_.setBrush(Brush{});
    canvas_.setPen(layout.backbonePen);
    const Point c = layout.center;
    const std::int32_t r = layout.radius;
    // A linear backbone is a horizontal line at lineY, 2r long and centred on c.x. A circular one
    // is a circle of radius r.
    if (layout.linear)
        canvas_.drawPolyline({{c.x - r, layout.lineY}, {c.x + r, layout.lineY}});
    else
        canvas_.drawEllipse({c.x - r, c.y - r, c.x + r, c.y + r});
}

void MapLayoutRenderer::drawGcPlot(const MapLayout& layout) {
    const MapGcPlot& plot = layout.gcPlot;
    // A base radius of zero or less means no GC plot was laid out, so neither polygon nor baseline
    // is drawn.
    if (plot.baseRadius <= 0)
        return;
    canvas_.setWindingFill(true);
    canvas_.setPen(Pen{kBlack, 0, true});
    canvas_.setBrush(Brush{Brush::Kind::Solid, plot.richerFill, Hatch::None});
    canvas_.drawPolygon(plot.richer);
    canvas_.setBrush(Brush{Brush::Kind::Solid, plot.poorerFill, Hatch::None});
    canvas_.drawPolygon(plot.poorer);
    // The baseline: the GC of the whole sequence.
    const Point c = layout.center;
    const std::int32_t r = plot.baseRadius;
    canvas_.setPen(layout.tickPen);
    canvas_.setBrush(Brush{});
    canvas_.drawEllipse({c.x - r, c.y - r, c.x + r, c.y + r});
}

void MapLayoutRenderer::drawOrfs(const MapLayout& layout) {
    if (layout.orfs.empty())
        return;
    // Forward frames are drawn in one pass and reverse frames in a second, so each pen is set
    // once. The brush takes the pen's colour so the arrowheads come out solid.
    for (const Strand strand : {Strand::Forward, Strand::Reverse}) {
        const Pen& pen = strand == Strand::Forward ? layout.forwardOrfPen : layout.reverseOrfPen;
        canvas_.setPen(pen);
        canvas_.setBrush(Brush{Brush::Kind::Solid, pen.color, Hatch::None});
        for (const MapOrf& orf : layout.orfs) {
            if (orf.strand != strand)
                continue;
            canvas_.drawPolyline(orf.line);
            canvas_.drawPolygon(orf.head);
        }
    }
}

void MapLayoutRenderer::drawBands(const MapLayout& layout) {
    // The line joining the parts of one feature, a little heavier than the band outlines.
    bool linkPenSet = false;
    // Links go first so the band outlines drawn afterwards cover their ends. The link pen, twice
    // the band pen's width, is set only if at least one link exists.
    for (const MapBand& band : layout.bands) {
        if (band.link.size() < 2)
            continue;
        if (!linkPenSet)
            canvas_.setPen(Pen{layout.bandPen.color, layout.bandPen.width * 2});
        linkPenSet = true;
        canvas_.drawPolyline(band.link);
    }
    canvas_.setWindingFill(true);
    for (const MapBand& band : layout.bands) {
        // An outline of fewer than three points encloses no area.
        if (band.outline.size() < 3)
            continue;
        if (band.hatch == Hatch::None)
            canvas_.setBrush(Brush{Brush::Kind::Solid, band.fill, Hatch::None});
        else
            canvas_.setBrush(Brush{Brush::Kind::Hatched, kBlack, band.hatch});
        // Hatched bands are brushed in black. The background set to the band's fill colour is what
        // the hatch pattern is drawn against.
        canvas_.setBackgroundColor(band.fill);
        // A band without an outline is edged in its own fill colour, so its edge does not show in
        // another colour.
        canvas_.setPen(band.outlined ? layout.bandPen : Pen{band.fill, 0, true});
        canvas_.drawPolygon(band.outline);
    }
    // Names are drawn after every band, so no later band can cover a name.
    for (const MapBand& band : layout.bands) {
        if (!band.textInside)
            continue;
        if (layout.linear) {
            // Right and bottom are computed as left plus width and top plus height, so the box
            // keeps its exact size for odd sizes. Example: cx 41 gives a left edge at centre minus
            // 20 and a right edge at centre plus 21.
            const Rect box{band.textCenter.x - band.textSize.cx / 2,
                           band.textCenter.y - band.textSize.cy / 2,
                           band.textCenter.x - band.textSize.cx / 2 + band.textSize.cx,
                           band.textCenter.y - band.textSize.cy / 2 + band.textSize.cy};
            drawStyledText(canvas_, measurer_, band.font, band.text, box, kAlignCenter);
        } else {
            drawTextOnRing(canvas_, measurer_, layout, band);
        }
    }
}

void MapLayoutRenderer::drawTicks(const MapLayout& layout) {
    canvas_.setPen(layout.tickPen);
    // Only circular maps get the scale circle; the ticks of a linear map hang from the ruler
    // alone.
    if (!layout.linear && layout.tickRadius > 0 && !layout.ticks.empty()) {
        // The scale circle the ticks hang from, so they read as one scale.
        const Point c = layout.center;
        const std::int32_t r = layout.tickRadius;
        canvas_.setBrush(Brush{});
        canvas_.drawEllipse({c.x - r, c.y - r, c.x + r, c.y + r});
    }
    for (const MapTick& tick : layout.ticks) {
        canvas_.drawPolyline({tick.line[0], tick.line[1]});
        if (!tick.text.empty())
            drawStyledText(canvas_, measurer_, tick.font, tick.text, tick.box, kAlignCenter);
    }
}

void MapLayoutRenderer::drawLabels(const MapLayout& layout) {
    canvas_.setPen(layout.leaderPen);
    // Site marks from every label are gathered into a single drawLines call.
    std::vector<std::array<Point, 2>> marks;
    for (const MapLabel& label : layout.labels)
        marks.insert(marks.end(), label.siteMarks.begin(), label.siteMarks.end());
    if (!marks.empty())
        canvas_.drawLines(marks);
    for (const MapLabel& label : layout.labels)
        if (label.leader.size() > 1)
            canvas_.drawPolyline(label.leader);
    // Label texts come after all leaders, so a leader never crosses over a label's letters.
    for (const MapLabel& label : layout.labels)
        drawStyledText(canvas_, measurer_, label.font, label.text, label.box, kAlignCenter);
}

void MapLayoutRenderer::drawTexts(const MapLayout& layout) {
    // Each free text keeps its own alignment, whereas ticks and labels are always centred.
    for (const MapText& text : layout.texts)
        drawStyledText(canvas_, measurer_, text.font, text.text, text.box, text.alignment);
}

} // namespace orbicle
