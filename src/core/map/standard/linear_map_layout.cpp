/*
 * Draws a linear map. The constructor fixes the line's horizontal span, and xOf maps sequence
 * positions onto that span. build places things in a fixed order. placeBands runs first and
 * collects the feature names that do not fit inside their bands, and placeLabels packs those
 * together with the marker labels. placeTitle runs after the labels because it sits above the
 * topmost label box. layOut builds each candidate twice: once at lineY 0 to measure it, then again
 * shifted so the drawing is vertically centred in the usable area.
 */
#include "core/map/standard/linear_map_layout.h"

#include "core/map/standard/feature_palette.h"
#include "core/map/standard/map_layout_context.h"
#include "core/map/standard/position_ticks.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/stored_geometry/map_frame.h"
#include "core/model/text_measurer.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

/// How far a label may move along the line, as a share of the line, before crowds are grouped.
constexpr double kMaxShiftShare = 0.15;
/// Labels are cut short beyond this share of the page width.
constexpr double kWidestLabelShare = 0.25;
/// Labels stack at most this deep: with leaders that pass between the labels below, a second
/// tier doubles the room and further ones only add height.
constexpr int kTiers = 2;
/// A title longer than this is a description, not a name.
constexpr std::size_t kLongestTitle = 200;

// Rounds half away from zero, as std::lround does, so 2.5 becomes 3 and -2.5 becomes -3.
std::int32_t rounded(double value) {
    return std::int32_t(std::lround(value));
}

// Needs at least one point. Each point counts as a 1x1 cell, so the rectangle includes the
// rightmost and lowest points; a band outline always has at least four.
Rect boundsOf(const std::vector<Point>& points) {
    Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points)
        r = r.united({p.x, p.y, p.x + 1, p.y + 1});
    return r;
}

} // namespace

// The line is inset by one line height from each side of the usable area. If that leaves no width,
// right_ is kept one unit past left_, so the later divisions by the width stay positive.
LinearMapLayout::LinearMapLayout(MapLayoutContext& context) : context_(context) {
    left_ = context.usable.left + context.metrics.line;
    right_ = context.usable.right - context.metrics.line;
    if (right_ <= left_)
        right_ = left_ + 1;
}

// The length is held at 1 or more so an empty plasmid does not divide by zero. For example, with
// left_ 100, right_ 900 and length 4000, position 1000 maps to 100 + 800 * 0.25 = 300, and
// position length maps to right_.
double LinearMapLayout::xOf(double position) const {
    const double length = std::max(context_.plasmid.length, 1);
    return left_ + (right_ - left_) * position / length;
}

// Ring r is centred at lineY + r * (bandWidth + ringGap). With width 10 and gap 4, ring 2 has its
// middle at lineY + 28 and spans lineY + 23 to lineY + 33. A band's end is clipped at the plasmid
// length, so a linear band never wraps.
void LinearMapLayout::placeBands(std::int32_t lineY, MapLayout& layout,
                                 std::vector<LabelSeed>& outside) const {
    const MapMetrics& m = context_.metrics;
    const double width = m.bandWidth;
    const double step = m.bandWidth + m.ringGap;
    for (const BandSource& source : context_.bands) {
        MapBand band;
        band.arc = source.arc;
        band.ring = source.ring;
        band.fill = source.fill;
        band.hatch = source.hatch;
        const double middle = lineY + source.ring * step;
        const double top = middle - width / 2;
        const double bottom = middle + width / 2;
        const double start = xOf(double(source.start));
        const double end = xOf(
            double(std::min<std::int64_t>(source.start + source.length, context_.plasmid.length)));
        const bool arrowAtEnd = (source.arc->arrowheads & kArrowClockwise) != 0;
        const bool arrowAtStart = (source.arc->arrowheads & kArrowAntiClockwise) != 0;
        // An arrowhead is at most 0.8 of the band width and at most 90% of the band's length; with
        // arrows at both ends each gets at most 45%. For example, a 6 px band with two arrows gets
        // heads of min(8, 2.7) = 2.7 px at width 10.
        const double share = arrowAtEnd && arrowAtStart ? 0.45 : 0.9;
        const double arrow = std::min(width * 0.8, (end - start) * share);
        const double bodyStart = start + (arrowAtStart ? arrow : 0);
        const double bodyEnd = end - (arrowAtEnd ? arrow : 0);
        // The outline runs along the body's top edge, to the optional end point, back along the
        // bottom and to the optional start point, so the points form one ring around the shape.
        band.outline = {{rounded(bodyStart), rounded(top)}, {rounded(bodyEnd), rounded(top)}};
        if (arrowAtEnd)
            band.outline.push_back({rounded(end), rounded(middle)});
        band.outline.push_back({rounded(bodyEnd), rounded(bottom)});
        band.outline.push_back({rounded(bodyStart), rounded(bottom)});
        if (arrowAtStart)
            band.outline.push_back({rounded(start), rounded(middle)});
        band.box = boundsOf(band.outline);
        // On a linear map the radius fields carry the top and bottom y of the band's row.
        band.innerRadius = rounded(top);
        band.outerRadius = rounded(bottom);
        // A band too narrow for an outline would show only its outline's colour.
        band.outlined = end - start > 4.0 * layout.bandPen.width;
        // Joins a split feature to its previous part with a line at mid-height, but only when
        // there is a gap between the previous part's clipped end and this part's start.
        if (source.previousPart >= 0) {
            const BandSource& before = context_.bands[std::size_t(source.previousPart)];
            const double from = xOf(double(
                std::min<std::int64_t>(before.start + before.length, context_.plasmid.length)));
            if (start > from)
                band.link = {{rounded(from), rounded(middle)}, {rounded(start), rounded(middle)}};
        }
        if (!source.text.empty()) {
            const Size t = source.textSize;
            // Text goes inside only on an unhatched band whose body, less arrowheads, is wider
            // than the text plus 0.4 line, and whose width is at least the text height.
            const bool fits = source.hatch == Hatch::None &&
                              t.cx + m.line * 0.4 <= bodyEnd - bodyStart && t.cy <= width;
            if (fits) {
                band.textInside = true;
                band.text = source.text;
                band.font = drawableFont(source.arc->font);
                band.font.color = textColorOn(source.fill);
                band.textCenter = {rounded((bodyStart + bodyEnd) / 2), rounded(middle)};
                band.textSize = t;
            } else {
                // The label's site is the band's midpoint in sequence units, not clipped to the
                // plasmid end. Its reach is the band's top edge, so its leader starts there.
                LabelSeed seed =
                    bandLabel(*source.arc, double(source.start) + double(source.length) / 2.0);
                seed.reach = top;
                outside.push_back(std::move(seed));
            }
        }
        layout.bands.push_back(std::move(band));
    }
}

// Sets up the vertical geometry above the bands. Site brackets sit 0.3 line above the bands' top,
// leaders bend at 0.6, reach each label's x at 1.3, and tier 0 labels rest at 1.5 line. Each
// further tier is 1.15 line higher.
void LinearMapLayout::placeLabels(std::int32_t lineY, int tiers,
                                  const std::vector<LabelSeed>& bandSeeds, MapLayout& layout) {
    const MapMetrics& m = context_.metrics;
    // With no band rows, the line itself is the top of the bands.
    const double bandsTop = context_.ringCount > 0 ? lineY - m.bandWidth / 2.0 : lineY;
    const double bracket = bandsTop - m.line * 0.3;
    const double elbow = bandsTop - m.line * 0.6;
    const double inside = elbow - m.line * 0.7;
    const double firstTier = inside - m.line * 0.2;
    const double tierStep = m.line * 1.15;
    // Marker labels start on the sequence line, feature names on their band's top edge.
    std::vector<SeedAt> seeds;
    seeds.reserve(context_.markerSeeds.size() + bandSeeds.size());
    // Each SeedAt points into markerSeeds or bandSeeds, which must outlive seeds.
    for (const LabelSeed& seed : context_.markerSeeds)
        seeds.push_back({&seed, xOf(seed.position), double(lineY)});
    const auto markersEnd = seeds.size();
    for (const LabelSeed& seed : bandSeeds)
        seeds.push_back({&seed, xOf(seed.position), seed.reach});
    const auto siteOrder = [](const SeedAt& a, const SeedAt& b) { return a.site < b.site; };
    // Band seeds are sorted by x, and the marker seeds must already be in x order for
    // inplace_merge. At equal x the merge keeps markers first, and the packer receives one
    // ascending list.
    std::stable_sort(seeds.begin() + std::ptrdiff_t(markersEnd), seeds.end(), siteOrder);
    std::inplace_merge(seeds.begin(), seeds.begin() + std::ptrdiff_t(markersEnd), seeds.end(),
                       siteOrder);

    const Rect& usable = context_.usable;
    // An open line bounded by the usable area, so labels may extend one line beyond each end of
    // the sequence line.
    LabelRingPacker packer(0, usable.left, usable.right);
    packer.setTierCount(tiers);
    std::array<double, LabelRingPacker::kMaxTiers> leaderHalf{};
    leaderHalf.fill(m.leaderGap / 2.0);
    packer.setLeaderHalfGap(leaderHalf);
    // Every tier uses the same half extent: half the label width plus the pad. The tier cost is
    // the label height plus two pads, so a crowd climbs tiers only when it would otherwise be
    // pushed further than a label's own height. For example, with cost 16, a run that moved 40
    // allows up to 2 tiers above tier 0, limited by the tier count.
    const auto itemOf = [&m](const LabelCandidate& c) {
        LabelRingPacker::Item item;
        item.preferred = c.site;
        item.half.fill(c.size.cx / 2.0 + m.labelPad);
        item.tierCost = c.size.cy + 2.0 * m.labelPad;
        return item;
    };
    const auto widest = std::int32_t(usable.width() * kWidestLabelShare);
    // Far more sites than the line can ever show are first grouped by position; a label is at
    // least two lines wide.
    const auto capacity = std::size_t(tiers * (right_ - left_) / (2.0 * m.line)) + 1;
    std::vector<LabelCandidate> candidates =
        candidatesFor(seeds, context_.cache, widest, capacity, left_, right_ - left_);
    SpreadLabels spread =
        spreadLabels(std::move(candidates), packer, itemOf, kMaxShiftShare * (right_ - left_), 0,
                     context_.cache, widest);

    const std::size_t n = spread.candidates.size();
    std::vector<std::size_t> order(n);
    for (std::size_t k = 0; k < n; ++k)
        order[k] = k;
    // Lower tiers are boxed first, so higher-tier labels are raised above boxes that are already
    // fixed.
    std::stable_sort(order.begin(), order.end(), [&spread](std::size_t a, std::size_t b) {
        return spread.placements[a].tier < spread.placements[b].tier;
    });
    std::vector<Rect> box(n);
    std::vector<Rect> placedBoxes;
    for (const std::size_t k : order) {
        const LabelCandidate& c = spread.candidates[k];
        const std::int32_t left = rounded(spread.placements[k].position - c.size.cx / 2.0);
        std::int32_t bottom = rounded(firstTier - spread.placements[k].tier * tierStep);
        // Beyond (above) every label placed before that it would touch.
        for (bool raised = true; raised;) {
            raised = false;
            // Only the candidate is inflated by the pad. A raise moves its bottom to the other
            // box's top less the pad, which keeps that pad between the two boxes.
            const Rect candidate =
                Rect{left, bottom - c.size.cy, left + c.size.cx, bottom}.inflated(m.labelPad,
                                                                                  m.labelPad);
            for (const Rect& other : placedBoxes)
                if (candidate.intersects(other)) {
                    bottom = other.top - m.labelPad;
                    raised = true;
                }
        }
        box[k] = {left, bottom - c.size.cy, left + c.size.cx, bottom};
        placedBoxes.push_back(box[k]);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const LabelCandidate& c = spread.candidates[k];
        MapLabel label;
        label.objects = c.objects;
        for (const StyleText& name : c.names)
            label.names.push_back(name.text);
        label.text = c.text;
        label.font = c.font;
        label.box = box[k];
        label.grouped = c.grouped;
        double site = c.site;
        double start = c.members.empty() ? lineY : c.members.front().reach;
        // A grouped label marks each member site from its reach up to the bracket height. Its
        // leader then starts at the bracket, from the label's site clamped into the members' span.
        // A single-site label's leader starts at its member's reach, or on the sequence line when
        // it has no members.
        if (c.members.size() > 1) {
            const double low = c.members.front().site;
            const double high = c.members.back().site;
            for (const LabelMember& member : c.members)
                label.siteMarks.push_back({Point{rounded(member.site), rounded(member.reach)},
                                           Point{rounded(member.site), rounded(bracket)}});
            site = std::clamp(site, low, high);
            start = bracket;
        }
        // On a linear map this field holds the site's x, not an angle.
        label.siteAngle = site;
        const std::int32_t x = rounded(spread.placements[k].position);
        // The leader goes straight up from the site to the elbow, slants to the label's x at the
        // inside height, and rises to the box bottom.
        label.leader = {{rounded(site), rounded(start)},
                        {rounded(site), rounded(elbow)},
                        {x, rounded(inside)},
                        {x, box[k].bottom}};
        layout.labels.push_back(std::move(label));
    }
}

void LinearMapLayout::placeRuler(MapLayout& layout) const {
    const MapMetrics& m = context_.metrics;
    const std::int64_t length = context_.plasmid.length;
    const TextMeasurer& measurer = context_.cache.measurer();
    // Rows is at least 1, so with no bands the ruler still sits half a band width plus 0.7 line
    // below the line. Each further row moves it down by one band width plus the ring gap.
    const double rows = std::max(context_.ringCount, 1);
    const double y =
        layout.lineY + (rows - 1) * (m.bandWidth + m.ringGap) + m.bandWidth / 2.0 + m.line * 0.7;
    const double tickLength = m.line * 0.4;
    MapTick axis;
    axis.line = {Point{rounded(left_), rounded(y)}, Point{rounded(right_), rounded(y)}};
    layout.ticks.push_back(axis);
    const Size sample = measurer.measure(m.tickFont, StyleText(tickText(length, length)));
    // The widest tick text is assumed to be the one for the full length. The tick budget is the
    // line width over twice that width, held to 2..20; an 800 px line with 40 px texts allows 10.
    const int most = std::clamp(int((right_ - left_) / (sample.cx * 2.0)), 2, 20);
    const std::int64_t step = roundTickStep(length, most);
    Rect previous;
    for (std::int64_t p : tickPositions(length, step)) {
        const std::int32_t x = rounded(xOf(double(p)));
        MapTick tick;
        tick.line = {Point{x, rounded(y)}, Point{x, rounded(y + tickLength)}};
        tick.font = m.tickFont;
        tick.text = StyleText(tickText(p, length));
        const Size s = measurer.measure(m.tickFont, tick.text);
        tick.box = {x - s.cx / 2, rounded(y + tickLength + m.line * 0.1), x - s.cx / 2 + s.cx,
                    rounded(y + tickLength + m.line * 0.1) + s.cy};
        tick.box = context_.keptOnPage(tick.box);
        // A tick text that overlaps the last kept tick text loses its text and box but keeps its
        // tick mark. Later texts are checked only against the last one kept.
        if (previous.intersects(tick.box)) {
            tick.text = StyleText();
            tick.box = Rect{};
        } else {
            previous = tick.box;
        }
        layout.ticks.push_back(std::move(tick));
    }
}

void LinearMapLayout::placeTitle(MapLayout& layout) const {
    const MapMetrics& m = context_.metrics;
    const TextMeasurer& measurer = context_.cache.measurer();
    // Starts one band width above the line and rises to the highest label box, so the title clears
    // every label.
    std::int32_t top = layout.lineY - m.bandWidth;
    for (const MapLabel& label : layout.labels)
        top = std::min(top, label.box.top);
    const TextObject* title = context_.texts.title;
    const TextObject* size = context_.texts.size;
    StyleText titleText;
    Size titleBox;
    if (title != nullptr) {
        // Titles are cut to kLongestTitle characters, made bold and wrapped to the usable width.
        titleText = wrapText(boldText(drawableText(*title, kLongestTitle)),
                             drawableFont(title->font), measurer, context_.usable.width());
        titleBox = measurer.measure(drawableFont(title->font), titleText);
    }
    const Size sizeBox = size != nullptr
                             ? measurer.measure(drawableFont(size->font), drawableSizeText(*size))
                             : Size{};
    // The title and size texts stack upward from half a line above that top: the title first, with
    // the size text right below it.
    std::int32_t y = top - m.line / 2 - sizeBox.cy - titleBox.cy;
    const double scale = layout.storedScale;
    const auto place = [&](const TextObject& object, MapText::Role role, StyleText text, Size box,
                           Point stored) {
        MapText placed;
        placed.object = &object;
        placed.role = role;
        placed.text = std::move(text);
        placed.font = drawableFont(object.font);
        placed.alignment = kAlignCenter;
        // A stored offset is scaled by storedScale and added to the centred position.
        const std::int32_t left =
            layout.center.x - box.cx / 2 + clampCoordinate(std::llround(stored.x * scale));
        const std::int32_t boxTop = y + clampCoordinate(std::llround(stored.y * scale));
        placed.box = {left, boxTop, left + box.cx, boxTop + box.cy};
        // A text the user moved stays where it was put, on the page.
        if (stored != Point{})
            placed.box = context_.keptOnPage(placed.box);
        layout.texts.push_back(std::move(placed));
    };
    const Point center = context_.plasmid.center;
    if (title != nullptr) {
        place(*title, MapText::Role::Title, titleText, titleBox, titleOffset(*title, center));
        y += titleBox.cy;
    }
    if (size != nullptr)
        place(*size, MapText::Role::Size, drawableSizeText(*size), sizeBox,
              sizeOffset(*size, center));
}

// The order of calls matters: bands produce the outside label seeds, and the title must come after
// the labels it has to clear.
MapLayout LinearMapLayout::build(std::int32_t lineY, int tiers) {
    const Point center{rounded((left_ + right_) / 2), lineY};
    MapLayout layout = context_.startLayout(center, rounded((right_ - left_) / 2));
    std::vector<LabelSeed> outside;
    placeBands(lineY, layout, outside);
    placeLabels(lineY, tiers, outside, layout);
    placeRuler(layout);
    placeTitle(layout);
    context_.placeFreeTexts(layout);
    return layout;
}

// Two tiers are tried first, then one. A try is kept as soon as its measured height fits the
// usable area; if neither fits, the one-tier layout is returned anyway.
MapLayout LinearMapLayout::layOut() {
    const Rect& usable = context_.usable;
    MapLayout layout;
    for (int tiers = kTiers; tiers >= 1; --tiers) {
        // Lay out once to learn the height, then again centred on the page.
        const MapLayout trial = build(0, tiers);
        Rect drawn = trial.drawingBounds();
        for (const MapText& text : trial.texts)
            if (text.role != MapText::Role::Free)
                drawn = drawn.united(text.box);
        // Shifts the trial's drawn middle to the usable middle. For example, a usable area from 0
        // to 1000 and a drawing from -300 to 100 give lineY 500 - (-100) = 600. Free texts are
        // left out of the measurement.
        const std::int32_t lineY =
            (usable.top + usable.bottom) / 2 - (drawn.top + drawn.bottom) / 2;
        layout = build(lineY, tiers);
        if (drawn.height() <= usable.height())
            break;
    }
    return layout;
}

} // namespace orbicle
