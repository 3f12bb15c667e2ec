/*
 * Lays out a circular plasmid map around a backbone circle of a given radius. Angles run clockwise
 * from the top. `ringsFor` derives every radius the stages share: band rings, ORF lanes, GC plot,
 * ticks and label tiers. `attempt` rebuilds the whole layout in a fixed order: bands, ORFs, GC
 * plot, labels, ticks and title, then free texts. It measures how far labels and bands poke out of
 * the usable area. `layOut` repeats attempts to find the largest backbone radius with no overflow.
 * Band names that do not fit inside their band become label seeds for `placeLabels`.
 */
#include "core/map/standard/circular_map_layout.h"

#include "core/map/standard/feature_palette.h"
#include "core/map/standard/map_layout_context.h"
#include "core/map/standard/position_ticks.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/stored_geometry/map_frame.h"
#include "core/model/text_measurer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace orbicle {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kDegree = kPi / 180;
/// How far a label may move round the circle from its site before crowds are grouped.
constexpr double kMaxShift = 25 * kDegree;
/// Leaders that start at one angle are fanned apart by this much.
constexpr double kLeaderNudge = 0.1 * kDegree;
constexpr int kFitRounds = 10;
/// A title is wrapped inside the circle; beyond this many characters it is a description.
constexpr std::size_t kLongestTitle = 200;
/// Labels stack at most this deep: with leaders that pass between the labels below, a second
/// tier doubles the room and further ones only add depth.
constexpr int kTiers = 2;
/// A band narrower than this many outline widths is drawn without its outline.
constexpr double kOutlinedBandWidths = 4;
/// Labels are cut short beyond this share of the page width.
constexpr double kWidestLabelShare = 0.16;
/// The ORF lanes and the GC plot take at most this share of the radius inside the rings.
constexpr double kReadingTrackShare = 0.45;
constexpr ColorRef kForwardOrfColor = makeColor(0x1B, 0x6E, 0x3A);
constexpr ColorRef kReverseOrfColor = makeColor(0x8E, 0x2C, 0x7A);

// Angle 0 points up, and y grows downward, so angles turn clockwise. For example, r = 100 at π/2
// gives (c.x+100, c.y).
Point at(Point c, double r, double angle) {
    return {c.x + std::int32_t(std::lround(r * std::sin(angle))),
            c.y - std::int32_t(std::lround(r * std::cos(angle)))};
}

/// The stretch of the ray at `angle` between two radii.
std::array<Point, 2> radial(Point c, double from, double to, double angle) {
    const double x = std::sin(angle);
    const double y = -std::cos(angle);
    return {
        Point{c.x + std::int32_t(std::lround(from * x)), c.y + std::int32_t(std::lround(from * y))},
        Point{c.x + std::int32_t(std::lround(to * x)), c.y + std::int32_t(std::lround(to * y))}};
}

// This is the width of a box across the ray at `angle`. At the top (angle 0) it is cx; at 3
// o'clock it is cy.
double tangentialExtent(Size s, double angle) {
    return s.cx * std::fabs(std::cos(angle)) + s.cy * std::fabs(std::sin(angle));
}

// This is the depth of a box along the ray. At the top it is cy; at 3 o'clock it is cx.
double radialExtent(Size s, double angle) {
    return s.cx * std::fabs(std::sin(angle)) + s.cy * std::fabs(std::cos(angle));
}

double normalized(double angle) {
    // `fmod` keeps the sign of its input, so negative angles are lifted by a full turn; −0.1
    // becomes 2π−0.1.
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

/// The turn from one angle to another the short way round, in (-pi, pi].
double turn(double from, double to) {
    // Example: from 350° to 10°, `fmod` gives −340°, which is lifted to +20°.
    double d = std::fmod(to - from, kTwoPi);
    if (d > kPi)
        d -= kTwoPi;
    if (d <= -kPi)
        d += kTwoPi;
    return d;
}

Point clampedInto(Point p, const Rect& box) {
    // `right` and `bottom` are exclusive, hence the −1.
    return {std::clamp(p.x, box.left, box.right - 1), std::clamp(p.y, box.top, box.bottom - 1)};
}

/// The box of a label of size `s` whose side nearest the centre touches the tangent at radius
/// `r` and angle `angle`, centred on that ray: it lies wholly beyond the tangent, so outside the
/// circle of radius `r`, and within the angle atan((tangential extent / 2) / r) of the ray.
Rect boxBeyond(Point c, Size s, double r, double angle) {
    const Point middle = at(c, r + radialExtent(s, angle) / 2, angle);
    const std::int32_t left = middle.x - s.cx / 2;
    const std::int32_t top = middle.y - s.cy / 2;
    return {left, top, left + s.cx, top + s.cy};
}

/// The same inside the circle: the box's side farthest from the centre touches the tangent.
Rect boxWithin(Point c, Size s, double r, double angle) {
    const Point middle = at(c, r - radialExtent(s, angle) / 2, angle);
    const std::int32_t left = middle.x - s.cx / 2;
    const std::int32_t top = middle.y - s.cy / 2;
    return {left, top, left + s.cx, top + s.cy};
}

/// The smallest radius from `r` on at which a label box of size `s` on the ray at `angle` (see
/// boxBeyond) keeps `pad` away from `other`: it clears it sideways or above/below, whichever
/// comes first as the box moves out.
double radiusClearing(Point c, Size s, double r, double angle, const Rect& other, double pad) {
    // The other box is grown by the padding, rounded up. If the label already misses it at `r`,
    // `r` itself is the answer.
    const Rect grown = other.inflated(std::int32_t(std::ceil(pad)), std::int32_t(std::ceil(pad)));
    if (!boxBeyond(c, s, r, angle).intersects(grown))
        return r;
    // For each axis, this solves for the radius at which the box's middle, moving along the ray,
    // has carried the box past the far side of `grown`. The distance along the ray is offset by
    // `half` because the box's middle sits `half` beyond the radius. An axis the ray barely moves
    // along is skipped, since moving out never clears it that way.
    const double ux = std::sin(angle);
    const double uy = -std::cos(angle);
    const double half = radialExtent(s, angle) / 2;
    constexpr double kRounding = 2; // boxes are whole map units
    double best = std::numeric_limits<double>::infinity();
    if (ux > 1e-9)
        best = std::min(best, (grown.right + s.cx / 2.0 + kRounding - c.x) / ux - half);
    else if (ux < -1e-9)
        best = std::min(best, (grown.left - s.cx / 2.0 - kRounding - c.x) / ux - half);
    if (uy > 1e-9)
        best = std::min(best, (grown.bottom + s.cy / 2.0 + kRounding - c.y) / uy - half);
    else if (uy < -1e-9)
        best = std::min(best, (grown.top - s.cy / 2.0 - kRounding - c.y) / uy - half);
    // The result is never below `r`; if neither axis can clear the box, it stays infinite.
    return std::max(r, best);
}

void appendArc(std::vector<Point>& points, Point c, double r, double from, double to) {
    // Each step covers at most one degree, with at least one step, and both ends are pushed. A
    // 2.5° sweep gives 3 steps and 4 points.
    const int steps = std::max(1, int(std::ceil(std::fabs(to - from) / kDegree)));
    for (int i = 0; i <= steps; ++i)
        points.push_back(at(c, r, from + (to - from) * i / steps));
}

/// An ORF's line: a sixth of its lane, at least half a point.
std::int32_t orfLineWidth(double laneStep) {
    // Example: a lane step of 90 gives a width of 15; a step of 30 would give 5, so the floor of
    // 10 is used.
    return std::max<std::int32_t>(10, std::int32_t(std::lround(laneStep / 6)));
}

Rect boundsOf(const std::vector<Point>& points) {
    // `points` must not be empty. Each point counts as a one-unit cell, so the box covers it with
    // its exclusive edges.
    Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points)
        r = r.united({p.x, p.y, p.x + 1, p.y + 1});
    return r;
}

/// How far a box pokes out of an area, 0 when inside.
double overflowOf(const Rect& box, const Rect& area) {
    // Example: a box whose right edge is 1050 in an area ending at 1000, and otherwise inside,
    // gives 50.
    return std::max({0.0, double(area.left) - box.left, double(box.right) - area.right,
                     double(area.top) - box.top, double(box.bottom) - area.bottom});
}

} // namespace

CircularMapLayout::CircularMapLayout(MapLayoutContext& context)
    : context_(context), center_{(context.usable.left + context.usable.right) / 2,
                                 (context.usable.top + context.usable.bottom) / 2} {}

// Ring 0 is centred on the backbone and further rings step inward. Example: radius 1000, 5 rings,
// bandWidth 100 and gap 50 give a stack of 4·150+100 = 700. That exceeds 500, so width and step
// both shrink by 5/7 (to about 71 and 107), and the stack becomes exactly 500.
CircularMapLayout::Rings CircularMapLayout::ringsFor(double radius) const {
    const MapMetrics& m = context_.metrics;
    Rings rings;
    rings.backbone = radius;
    rings.bandWidth = m.bandWidth;
    rings.ringStep = m.bandWidth + m.ringGap;
    const int count = context_.ringCount;
    if (count > 0) {
        // Many stacked rings share half the radius; the rest stays for the title.
        const double stack = (count - 1) * rings.ringStep + rings.bandWidth;
        const double room = radius * 0.5;
        if (stack > room) {
            rings.bandWidth *= room / stack;
            rings.ringStep *= room / stack;
        }
        rings.bandsOuter = radius + rings.bandWidth / 2;
        rings.innermost = rings.bandsOuter - ((count - 1) * rings.ringStep + rings.bandWidth);
    } else {
        // With no bands, only a thin margin is kept around the backbone, so the label radii and
        // inner tracks still have edges.
        rings.bandsOuter = radius + m.line * 0.15;
        rings.innermost = radius - m.line * 0.3;
    }
    // The bracket, elbow and first label tier step outward from the band edge in fractions of a
    // line. The reading tracks are placed last because they hang inward from `innermost`.
    rings.bracket = rings.bandsOuter + m.line * 0.3;
    rings.elbow = rings.bandsOuter + m.line * 0.6;
    rings.labels = rings.elbow + m.line * 0.9;
    rings.tierStep = m.line * 1.15;
    placeReadingTrackRings(rings);
    return rings;
}

void CircularMapLayout::placeReadingTrackRings(Rings& rings) const {
    const MapMetrics& m = context_.metrics;
    const ReadingTrackSource& reading = context_.reading;
    const int lanes = reading.laneCount;
    const bool plot = !reading.gc.empty();
    double gap = m.line * 0.3;
    double laneStep = m.line * 0.45;
    double swing = m.line * 0.9;
    const double depth = (lanes > 0 ? gap + laneStep * lanes : 0) + (plot ? gap + 2 * swing : 0);
    // The tracks give up no more than this share of the room inside the rings.
    const double room = std::max(0.0, rings.innermost * kReadingTrackShare);
    if (depth > room) {
        const double factor = room / depth;
        gap *= factor;
        laneStep *= factor;
        swing *= factor;
    }
    double inside = rings.innermost;
    if (lanes > 0) {
        rings.orfOuter = inside - gap;
        rings.orfLaneStep = laneStep;
        inside = rings.orfOuter - laneStep * lanes;
    }
    if (plot) {
        rings.gcSwing = swing;
        rings.gcBase = inside - gap - swing;
        inside = rings.gcBase - swing;
    }
    rings.insideTracks = inside;
}

void CircularMapLayout::placeOrfs(const Rings& rings, MapLayout& layout) const {
    const ReadingTrackSource& reading = context_.reading;
    // If there are no lanes, `ringsFor` left the ORF radii unset, so a non-positive lane step also
    // means nothing to draw.
    if (reading.orfs.empty() || rings.orfLaneStep <= 0)
        return;
    const double length = context_.plasmid.length;
    const double halfHead = rings.orfLaneStep * 0.3;
    layout.frames = reading.frames;
    layout.forwardOrfPen = Pen{kForwardOrfColor, orfLineWidth(rings.orfLaneStep)};
    layout.reverseOrfPen = Pen{kReverseOrfColor, layout.forwardOrfPen.width};
    for (const OrfSpan& span : reading.orfs) {
        // Lane 0 is outermost, and each ORF runs along the middle of its lane.
        const double r = rings.orfOuter - (span.lane + 0.5) * rings.orfLaneStep;
        const double from = double(span.start) * kTwoPi / length;
        const double sweep = double(span.length) * kTwoPi / length;
        // The arrowhead spans 0.9 lane widths of arc at this radius, but never more than half the
        // ORF.
        const double head = std::min(rings.orfLaneStep * 0.9 / r, sweep / 2);
        const bool forward = span.strand == Strand::Forward;
        // The arrowhead at the stop codon: the frame's end on the top strand, its start on
        // the other.
        const double tip = forward ? from + sweep : from;
        const double base = forward ? tip - head : tip + head;
        MapOrf orf;
        orf.strand = span.strand;
        orf.frame = span.frame;
        orf.radius = r;
        orf.reach = rings.orfLaneStep / 2;
        orf.startAngle = normalized(from);
        orf.sweep = sweep;
        // The line runs only up to the head's base: from the start for a forward ORF, and from the
        // base to the end for a reverse one.
        appendArc(orf.line, layout.center, r, forward ? from : base, forward ? base : from + sweep);
        orf.head = {at(layout.center, r + halfHead, base), at(layout.center, r, tip),
                    at(layout.center, r - halfHead, base)};
        layout.orfs.push_back(std::move(orf));
    }
}

void CircularMapLayout::placeGcPlot(const Rings& rings, MapLayout& layout) const {
    const std::vector<GcSample>& samples = context_.reading.gc;
    if (samples.empty() || rings.gcBase <= 0)
        return;
    MapGcPlot& plot = layout.gcPlot;
    plot.baseRadius = std::int32_t(std::lround(rings.gcBase));
    // Each outline runs round the curve clockwise and back along the baseline, so it is the
    // strip between the two whatever way the curve swings.
    const auto outline = [&](std::vector<Point>& points, double sign) {
        for (const GcSample& sample : samples)
            points.push_back(
                at(layout.center,
                   rings.gcBase + sign * std::max(0.0, sign * sample.deviation) * rings.gcSwing,
                   sample.along * kTwoPi));
        // Repeating the first sample one turn later closes the curve across the origin. The
        // baseline arc then runs back anticlockwise to the starting angle.
        const GcSample& first = samples.front();
        points.push_back(
            at(layout.center,
               rings.gcBase + sign * std::max(0.0, sign * first.deviation) * rings.gcSwing,
               first.along * kTwoPi + kTwoPi));
        appendArc(points, layout.center, rings.gcBase, first.along * kTwoPi + kTwoPi,
                  first.along * kTwoPi);
    };
    outline(plot.richer, 1);
    outline(plot.poorer, -1);
}

void CircularMapLayout::placeBands(const Rings& rings, MapLayout& layout,
                                   std::vector<LabelSeed>& outside,
                                   std::vector<double>& siteRadii) const {
    const double length = context_.plasmid.length;
    const MapMetrics& m = context_.metrics;
    for (const BandSource& source : context_.bands) {
        MapBand band;
        band.arc = source.arc;
        band.ring = source.ring;
        band.fill = source.fill;
        band.hatch = source.hatch;
        // Each ring sits `ringStep` further in than the one before, with ring 0 centred on the
        // backbone.
        const double middleRadius = rings.backbone - source.ring * rings.ringStep;
        const double inner = middleRadius - rings.bandWidth / 2;
        const double outer = middleRadius + rings.bandWidth / 2;
        band.innerRadius = std::int32_t(std::floor(inner));
        band.outerRadius = std::int32_t(std::ceil(outer));
        band.startAngle = normalized(double(source.start) * kTwoPi / double(length));
        band.sweep = double(source.length) * kTwoPi / double(length);
        const bool arrowAtEnd = (source.arc->arrowheads & kArrowClockwise) != 0;
        const bool arrowAtStart = (source.arc->arrowheads & kArrowAntiClockwise) != 0;
        // An arrowhead spans 0.8 band widths of arc at the middle radius, capped at 90% of the
        // sweep, or 45% each when both ends have one, so the two heads never cross.
        const double arrowShare = arrowAtEnd && arrowAtStart ? 0.45 : 0.9;
        const double arrow =
            std::min(rings.bandWidth * 0.8 / middleRadius, band.sweep * arrowShare);
        const double bodyStart = band.startAngle + (arrowAtStart ? arrow : 0);
        const double bodyEnd = band.startAngle + band.sweep - (arrowAtEnd ? arrow : 0);
        // The outline runs along the outer arc clockwise, out to the end tip if any, back along
        // the inner arc, then to the start tip, forming one closed polygon.
        appendArc(band.outline, layout.center, outer, bodyStart, bodyEnd);
        if (arrowAtEnd)
            band.outline.push_back(at(layout.center, middleRadius, band.startAngle + band.sweep));
        appendArc(band.outline, layout.center, inner, bodyEnd, bodyStart);
        if (arrowAtStart)
            band.outline.push_back(at(layout.center, middleRadius, band.startAngle));
        band.box = boundsOf(band.outline);
        // The arc length at the middle radius is compared with the pen width. For example, with a
        // pen width of 20, a band needs more than 80 units of arc to get an outline.
        band.outlined = band.sweep * middleRadius > kOutlinedBandWidths * layout.bandPen.width;
        // `previousPart` indexes `layout.bands`, so the earlier part of a feature must come
        // earlier in `context_.bands`. The gap is measured clockwise from the previous part's end.
        if (source.previousPart >= 0) {
            const MapBand& before = layout.bands[std::size_t(source.previousPart)];
            const double from = before.startAngle + before.sweep;
            const double gap = normalized(band.startAngle - from);
            // Parts that touch need no line; overlapping ones have no gap to bridge.
            if (gap > 1e-9 && gap + before.sweep + band.sweep <= kTwoPi + 1e-9)
                appendArc(band.link, layout.center, middleRadius, from, from + gap);
        }

        if (!source.text.empty()) {
            const Size t = source.textSize;
            // The name follows the ring, so it needs the band's length and width only.
            const bool fits = source.hatch == Hatch::None && context_.page.bandText &&
                              t.cx + m.line * 0.6 <= (bodyEnd - bodyStart) * middleRadius &&
                              t.cy <= rings.bandWidth * 0.98;
            if (fits) {
                const double middle = (bodyStart + bodyEnd) / 2;
                const double facing = normalized(middle);
                band.textInside = true;
                band.text = source.text;
                band.font = drawableFont(source.arc->font);
                band.font.color = textColorOn(source.fill);
                band.textCenter = at(layout.center, middleRadius, middle);
                band.textRadius = middleRadius;
                band.textAngle = middle;
                // This flags a band whose middle lies in the lower half of the circle, between 90°
                // and 270°.
                band.textFlipped = facing > kPi / 2 && facing < 3 * kPi / 2;
                band.textSize = t;
            } else {
                // The label's site is the band's middle base. `siteRadii` gets one entry for each
                // seed pushed to `outside`, so the two lists stay index-aligned for `placeLabels`.
                outside.push_back(
                    bandLabel(*source.arc, double(source.start) + double(source.length) / 2.0));
                siteRadii.push_back(outer);
            }
        }
        layout.bands.push_back(std::move(band));
    }
}

// The half angle for each tier is the label's tangential half-width plus padding, seen from that
// tier's radius, so outer tiers need less angle. The tier cost is the label's radial depth plus
// padding, as a share of the first tier's radius.
LabelRingPacker::Item CircularMapLayout::itemOf(const LabelCandidate& candidate,
                                                const Rings& rings) const {
    const MapMetrics& m = context_.metrics;
    LabelRingPacker::Item item;
    item.preferred = candidate.site;
    const double tangential = tangentialExtent(candidate.size, candidate.site);
    const double radial = radialExtent(candidate.size, candidate.site);
    for (int tier = 0; tier < LabelRingPacker::kMaxTiers; ++tier) {
        const double r = rings.labels + tier * rings.tierStep;
        item.half[std::size_t(tier)] = std::atan((tangential / 2 + m.labelPad) / r);
    }
    item.tierCost = (radial + 2 * m.labelPad) / rings.labels;
    return item;
}

void CircularMapLayout::placeLabels(const Rings& rings, const std::vector<LabelSeed>& bandSeeds,
                                    const std::vector<double>& siteRadii, MapLayout& layout) {
    const MapMetrics& m = context_.metrics;
    const double length = context_.plasmid.length;
    // Marker labels start on the backbone, feature names on their band's outer edge. Both
    // lists come in site order; they are merged.
    std::vector<SeedAt> seeds;
    // Each `SeedAt` points into `context_.markerSeeds` or `bandSeeds`, so both must outlive
    // `seeds`.
    seeds.reserve(context_.markerSeeds.size() + bandSeeds.size());
    for (const LabelSeed& seed : context_.markerSeeds)
        seeds.push_back({&seed, normalized(seed.position * kTwoPi / length), rings.backbone});
    const auto markersEnd = seeds.size();
    for (std::size_t i = 0; i < bandSeeds.size(); ++i)
        seeds.push_back(
            {&bandSeeds[i], normalized(bandSeeds[i].position * kTwoPi / length), siteRadii[i]});
    const auto siteOrder = [](const SeedAt& a, const SeedAt& b) { return a.site < b.site; };
    // `inplace_merge` needs both halves sorted. Only the band half is sorted here, so the marker
    // half must already arrive in site order.
    std::stable_sort(seeds.begin() + std::ptrdiff_t(markersEnd), seeds.end(), siteOrder);
    std::inplace_merge(seeds.begin(), seeds.begin() + std::ptrdiff_t(markersEnd), seeds.end(),
                       siteOrder);

    LabelRingPacker packer(kTwoPi, 0, 0);
    packer.setTierCount(kTiers);
    std::array<double, LabelRingPacker::kMaxTiers> leaderHalf{};
    // This is the leader gap turned into an angle at each tier's radius, halved for each side.
    for (int tier = 0; tier < LabelRingPacker::kMaxTiers; ++tier)
        leaderHalf[std::size_t(tier)] = m.leaderGap / 2.0 / (rings.labels + tier * rings.tierStep);
    packer.setLeaderHalfGap(leaderHalf);
    const auto widest = std::int32_t(context_.usable.width() * kWidestLabelShare);
    // Far more sites than the ring can ever show are first grouped by angle.
    const auto capacity = std::size_t(kTiers * kTwoPi * rings.labels / (m.line + 2.0 * m.labelPad));
    std::vector<LabelCandidate> candidates =
        candidatesFor(seeds, context_.cache, widest, capacity, 0, kTwoPi);
    SpreadLabels spread = spreadLabels(
        std::move(candidates), packer,
        [this, &rings](const LabelCandidate& c) { return itemOf(c, rings); }, kMaxShift, kTwoPi,
        context_.cache, widest);

    // Each label goes as near the backbone as its tier allows and beyond every label placed
    // before whose angle it shares; tiers in order, so outer labels clear the inner ones.
    const std::size_t n = spread.candidates.size();
    // `byAngle` orders labels by final angle for the neighbour search. `order` then sorts them by
    // tier, keeping angle order within each tier, so inner tiers are placed first.
    std::vector<double> angle(n);
    std::vector<std::size_t> byAngle(n);
    for (std::size_t k = 0; k < n; ++k) {
        angle[k] = normalized(spread.placements[k].position);
        byAngle[k] = k;
    }
    std::sort(byAngle.begin(), byAngle.end(),
              [&angle](std::size_t a, std::size_t b) { return angle[a] < angle[b]; });
    std::vector<std::size_t> order = byAngle;
    std::stable_sort(order.begin(), order.end(), [&spread](std::size_t a, std::size_t b) {
        return spread.placements[a].tier < spread.placements[b].tier;
    });
    std::vector<double> radius(n, 0), halfAngle(n, 0);
    std::vector<char> placed(n, 0);
    std::vector<Rect> box(n);
    double widestHalf = 0;
    const double pad = m.labelPad;
    for (const std::size_t k : order) {
        const LabelCandidate& c = spread.candidates[k];
        const double tangential = tangentialExtent(c.size, angle[k]);
        double r = rings.labels + spread.placements[k].tier * rings.tierStep;
        // The search repeats after any raise, because the box moved out may now reach another
        // placed label.
        for (bool raised = true; raised;) {
            raised = false;
            const double half = std::atan((tangential / 2 + pad) / r);
            // The window stretches this label's half angle plus the widest half angle placed so
            // far, so every placed label whose span can overlap falls inside it. At most the whole
            // circle is searched.
            const double reach = std::min(kPi, half + widestHalf);
            const double from = normalized(angle[k] - reach);
            auto it = std::lower_bound(byAngle.begin(), byAngle.end(), from,
                                       [&angle](std::size_t i, double a) { return angle[i] < a; });
            // This walks `byAngle` circularly from the window's start, wrapping at the end,
            // visiting each label at most once and stopping past the window's far side.
            for (std::size_t visited = 0; visited < n; ++visited, ++it) {
                if (it == byAngle.end())
                    it = byAngle.begin();
                const std::size_t j = *it;
                if (normalized(angle[j] - from) > 2 * reach)
                    break;
                // A label is skipped if it is itself, not placed yet, or if the two angular spans
                // do not overlap.
                if (j == k || !placed[j] ||
                    std::fabs(turn(angle[k], angle[j])) >= half + halfAngle[j])
                    continue;
                const double clear =
                    radiusClearing(layout.center, c.size, r, angle[k], box[j], pad);
                if (clear > r) {
                    r = clear;
                    raised = true;
                }
            }
        }
        radius[k] = r;
        // The half angle is recomputed at the final radius, because later labels test against it
        // and against `widestHalf`.
        halfAngle[k] = std::atan((tangential / 2 + pad) / r);
        widestHalf = std::max(widestHalf, halfAngle[k]);
        box[k] = boxBeyond(layout.center, c.size, r, angle[k]);
        placed[k] = 1;
    }

    // Leaders: out from the site, round to the label's angle just inside the first tier, then
    // straight out to the label. Sites at one angle are fanned apart so no two leaders meet.
    const double inside = rings.labels - m.line * 0.2;
    // Labels are handled in site order, and each leader's site is pushed at least `kLeaderNudge`
    // past the previous one. Three sites at 1.0 rad become 1.0, 1.0+0.1° and 1.0+0.2°.
    double previousSite = -1;
    std::vector<std::size_t> bySite(n);
    for (std::size_t k = 0; k < n; ++k)
        bySite[k] = k;
    std::sort(bySite.begin(), bySite.end(), [&spread](std::size_t a, std::size_t b) {
        return spread.candidates[a].site < spread.candidates[b].site;
    });
    for (const std::size_t k : bySite) {
        const LabelCandidate& c = spread.candidates[k];
        MapLabel label;
        label.objects = c.objects;
        for (const StyleText& name : c.names)
            label.names.push_back(name.text);
        label.text = c.text;
        label.font = c.font;
        label.box = box[k];
        label.grouped = c.grouped;
        double site = std::max(c.site, previousSite + kLeaderNudge);
        // A single-site leader starts where its member's mark reaches. With no members, it starts
        // on the backbone.
        double start = c.members.empty() ? rings.backbone : c.members.front().reach;
        // For a group, each member gets a tick from its reach to the bracket. The shared leader
        // starts at the bracket, at an angle kept within the members' span.
        if (c.members.size() > 1) {
            const double low = c.members.front().site;
            const double high = c.members.back().site;
            label.siteMarks.reserve(c.members.size());
            for (const LabelMember& member : c.members)
                label.siteMarks.push_back(
                    radial(layout.center, member.reach, rings.bracket, member.site));
            site = std::clamp(site, low, high);
            start = rings.bracket;
        }
        previousSite = site;
        label.siteAngle = site;
        label.leader.push_back(at(layout.center, start, site));
        label.leader.push_back(at(layout.center, rings.elbow, site));
        // The bend runs from the elbow to just inside the first tier in steps of at most 3°, with
        // the radius changing linearly, so it spirals outward. A 10° turn takes 4 steps.
        const double sweep = turn(site, angle[k]);
        const int steps = std::max(1, int(std::ceil(std::fabs(sweep) / (3 * kDegree))));
        for (int s = 1; s <= steps; ++s)
            label.leader.push_back(at(layout.center,
                                      rings.elbow + (inside - rings.elbow) * s / steps,
                                      site + sweep * s / steps));
        const Point foot = at(layout.center, radius[k], angle[k]);
        // The straight run out to the label is added only when the label lies beyond the bend's
        // end.
        if (radius[k] > inside)
            label.leader.push_back(foot);
        // The leader ends at the point of the label box nearest the foot. It is skipped when that
        // is the point already last in the leader.
        const Point attach = clampedInto(foot, box[k]);
        if (attach != label.leader.back())
            label.leader.push_back(attach);
        layout.labels.push_back(std::move(label));
    }
}

void CircularMapLayout::placeTicksAndTitle(const Rings& rings, MapLayout& layout) const {
    const MapMetrics& m = context_.metrics;
    const std::int64_t length = context_.plasmid.length;
    const TextMeasurer& measurer = context_.cache.measurer();
    // Ticks hang inward from just inside the reading tracks, with their numbers inside the ticks.
    // `free` is the radius left for the title block, and it shrinks once the numbers' depth is
    // known.
    const double tickOuter = rings.insideTracks - m.line * 0.25;
    const double tickLength = m.line * 0.4;
    const double textRadius = tickOuter - tickLength - m.line * 0.15;
    double free = tickOuter - tickLength - m.line * 0.3;
    if (tickOuter - tickLength > m.line) {
        const Size sample = measurer.measure(m.tickFont, StyleText(tickText(length, length)));
        // The tick count comes from how many copies of the widest number (the length itself), each
        // given 2.2 widths, fit on 80% of the number circle, clamped to 4–16. Example: radius 500
        // and width 200 give 2π·500·0.8/440 ≈ 5.7, so 5 ticks.
        const int most = std::clamp(int(kTwoPi * textRadius * 0.8 / (sample.cx * 2.2)), 4, 16);
        const std::int64_t step = roundTickStep(length, most);
        std::vector<MapTick> ticks;
        const auto unlabel = [](MapTick& tick) {
            tick.text = StyleText();
            tick.box = Rect{};
        };
        Rect lastLabelled;
        double deepest = 0;
        for (const std::int64_t p : tickPositions(length, step)) {
            const double a = double(p) * kTwoPi / double(length);
            MapTick tick;
            tick.line = {at(layout.center, tickOuter, a),
                         at(layout.center, tickOuter - tickLength, a)};
            tick.font = m.tickFont;
            if (p > 0) {
                tick.text = StyleText(tickText(p, length));
                const Size s = measurer.measure(m.tickFont, tick.text);
                tick.box = boxWithin(layout.center, s, textRadius, a);
                // A number that would touch the last one kept is dropped, but its tick line stays.
                if (lastLabelled.intersects(tick.box)) {
                    unlabel(tick);
                } else {
                    lastLabelled = tick.box;
                    deepest = std::max(deepest, radialExtent(s, a));
                }
            }
            ticks.push_back(std::move(tick));
        }
        // The last number must not run into the first one's (tick 0 has none), across the
        // origin.
        if (ticks.size() > 2 && ticks.back().box.intersects(ticks[1].box))
            unlabel(ticks.back());
        layout.tickRadius = std::int32_t(std::lround(tickOuter));
        const double withNumbers = textRadius - deepest - m.line * 0.3;
        // If the numbers would leave under 1.5 lines for the title, all numbers are dropped and
        // `free` keeps the value it had without them.
        if (withNumbers < m.line * 1.5) {
            for (MapTick& tick : ticks)
                unlabel(tick);
        } else {
            free = withNumbers;
        }
        layout.ticks = std::move(ticks);
    }

    const TextObject* title = context_.texts.title;
    const TextObject* size = context_.texts.size;
    if (title == nullptr && size == nullptr)
        return;
    StyleText titleText =
        title != nullptr ? boldText(drawableText(*title, kLongestTitle)) : StyleText();
    const StyleText sizeText = size != nullptr ? drawableSizeText(*size) : StyleText();
    const FontDescr titleFont = drawableFont(title != nullptr ? title->font : FontDescr{});
    const FontDescr sizeFont = drawableFont(size != nullptr ? size->font : FontDescr{});
    const Size sizeBox = size != nullptr ? measurer.measure(sizeFont, sizeText) : Size{};
    const double gap = m.line * 0.15;
    // The block is the title above the size text. It fits when its half-diagonal is within `free`,
    // so its corners lie inside the circle. Example: title 600×100, size 300×80 and gap 15 give w
    // = 300, h = 97.5 and a half-diagonal of about 315.
    const auto blockFits = [&](const Size& titleBox) {
        const double w = std::max(titleBox.cx, sizeBox.cx) / 2.0;
        const double h = (titleBox.cy + sizeBox.cy + gap) / 2.0;
        return w * w + h * h <= free * free;
    };
    StyleText wrapped = titleText;
    Size titleBox = title != nullptr ? measurer.measure(titleFont, titleText) : Size{};
    if (title != nullptr && !blockFits(titleBox)) {
        // The title is wrapped at narrower and narrower shares of the free diameter, and the first
        // that fits is kept. If none fits, the 45% wrap remains.
        for (const double share : {0.95, 0.85, 0.75, 0.65, 0.55, 0.45}) {
            wrapped = wrapText(titleText, titleFont, measurer, std::int32_t(2 * free * share));
            titleBox = measurer.measure(titleFont, wrapped);
            if (blockFits(titleBox))
                break;
        }
        // Still too tall: the last lines give way to an ellipsis.
        while (!blockFits(titleBox) && wrapped.text.find('\r') != std::string::npos) {
            const std::size_t cut = wrapped.text.rfind('\r');
            wrapped.text.resize(cut);
            wrapped.styles.resize(std::min(wrapped.styles.size(), cut));
            wrapped.text += "...";
            wrapped.styles.append(3, char(StyleText::kPlain | StyleText::kBold));
            titleBox = measurer.measure(titleFont, wrapped);
        }
    }
    const double blockHeight = titleBox.cy + (size != nullptr ? sizeBox.cy + gap : 0);
    // The block is centred vertically on the map centre, with the size text placed below the
    // title.
    std::int32_t top = layout.center.y - std::int32_t(blockHeight / 2);
    const double scale = layout.storedScale;
    // Stored offsets are scaled to map units and clamped into the coordinate range.
    const auto offsetOf = [scale](Point stored) {
        return Point{clampCoordinate(std::llround(stored.x * scale)),
                     clampCoordinate(std::llround(stored.y * scale))};
    };
    const auto centredText = [&](const TextObject& object, MapText::Role role, StyleText shown,
                                 const FontDescr& font, Size box, Point moved) {
        MapText text;
        text.object = &object;
        text.role = role;
        text.text = std::move(shown);
        text.font = font;
        text.alignment = kAlignCenter;
        const std::int32_t left = layout.center.x - box.cx / 2 + moved.x;
        text.box = {left, top + moved.y, left + box.cx, top + moved.y + box.cy};
        // A text the user moved stays where it was put, on the page.
        if (moved != Point{})
            text.box = context_.keptOnPage(text.box);
        layout.texts.push_back(std::move(text));
    };
    if (title != nullptr) {
        centredText(*title, MapText::Role::Title, wrapped, titleFont, titleBox,
                    offsetOf(titleOffset(*title, context_.plasmid.center)));
        // This moves `top` down so the size text starts a gap below the title.
        top += titleBox.cy + std::int32_t(gap);
    }
    if (size != nullptr)
        centredText(*size, MapText::Role::Size, sizeText, sizeFont, sizeBox,
                    offsetOf(sizeOffset(*size, context_.plasmid.center)));
}

bool CircularMapLayout::attempt(std::int32_t radius, MapLayout& layout) {
    // `startLayout` resets `layout`, so nothing from an earlier attempt survives.
    layout = context_.startLayout(center_, radius);
    const Rings rings = ringsFor(radius);
    layout.bandWidth = std::int32_t(std::lround(rings.bandWidth));
    std::vector<LabelSeed> outside;
    std::vector<double> siteRadii;
    // The order matters: `placeBands` fills `outside` and `siteRadii` for `placeLabels`. Only
    // labels and bands are then measured for overflow.
    placeBands(rings, layout, outside, siteRadii);
    placeOrfs(rings, layout);
    placeGcPlot(rings, layout);
    placeLabels(rings, outside, siteRadii, layout);
    placeTicksAndTitle(rings, layout);
    context_.placeFreeTexts(layout);
    double overflow = 0;
    for (const MapLabel& label : layout.labels)
        overflow = std::max(overflow, overflowOf(label.box, context_.usable));
    for (const MapBand& band : layout.bands)
        overflow = std::max(overflow, overflowOf(band.box, context_.usable));
    // The worst overflow is kept so `layOut` can step the next radius down by it.
    lastOverflow_ = overflow;
    return overflow == 0;
}

MapLayout CircularMapLayout::layOut() {
    const MapMetrics& m = context_.metrics;
    const Rect& usable = context_.usable;
    // The starting radius is half the smaller page side, less half a band and the elbow, label and
    // tier margins in lines. `smallest` is at least two lines, or 20% of that start.
    const double roomy = std::min(usable.width(), usable.height()) / 2.0 -
                         (m.bandWidth / 2.0 + m.line * (0.6 + 0.9 + 1.2));
    const double smallest = std::max(m.line * 2.0, roomy * 0.2);
    // The largest backbone whose labels stay on the page: the first attempts step down by what
    // poked out, then halving closes in between the last that fitted and the last that did not.
    double fitting = 0;
    double tooLarge = std::max(roomy, smallest) + 1;
    double radius = tooLarge - 1;
    MapLayout layout;
    MapLayout best;
    // Until one attempt fits, each failure steps down by its overflow plus 5% and a tenth of a
    // line, but never below `smallest`. Example: an overflow of 300 from a start of 2000 gives
    // 2000 − 315 − 0.1 line. After the first fit, radii are bisected between the largest fit and
    // the smallest failure. The search stops once the two are within half a line, after failing at
    // `smallest`, or after `kFitRounds` rounds.
    for (int round = 0; round < kFitRounds; ++round) {
        const bool fits = attempt(std::int32_t(radius), layout);
        if (fits) {
            fitting = radius;
            std::swap(best, layout); // attempt() makes `layout` afresh
        } else {
            tooLarge = radius;
        }
        if (tooLarge - fitting < m.line * 0.5 || (!fits && radius <= smallest))
            break;
        if (fitting > 0)
            radius = (fitting + tooLarge) / 2;
        else
            radius = std::max(smallest, radius - lastOverflow_ * 1.05 - m.line * 0.1);
    }
    if (fitting > 0)
        return best;
    // If nothing fitted, the last attempt is returned, overflow and all.
    return layout;
}

} // namespace orbicle
