/*
 * Gathers what every page shape of the standard layout shares, once per plasmid and page. The
 * constructor derives all sizes from the label font's line height, shrinks the page by the margin,
 * collects the marker labels and the map's texts, then builds one band per arc. The parts of a
 * multi-part feature are then joined under one name and colour and given one ring, and every band
 * gets its ring. Afterwards the layout code seeds each MapLayout from this data, places the user's
 * free texts and keeps boxes inside the usable area.
 */
#include "core/map/standard/map_layout_context.h"

#include "core/map/standard/band_rings.h"
#include "core/map/standard/feature_palette.h"
#include "core/model/arc_object.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"
#include "core/model/text_measurer.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

constexpr std::int32_t kThinLine = 10; ///< half a point

/// The font labels are sized by: the first marker's or arc's, else the program's marker font.
FontDescr labelFontOf(const PlasmidManager& plasmid) {
    // The first non-text object in the plasmid's object order decides; with no such object the
    // program's marker font is used.
    for (const auto& object : plasmid.objects())
        if (object->kind() != ObjectKind::Text)
            return drawableFont(static_cast<const MarkerObject&>(*object).font);
    return drawableFont(GlobalOptions::current().markerFont);
}

std::int32_t scaled(std::int32_t value, double factor) {
    return std::max<std::int32_t>(1, std::int32_t(std::lround(value * factor)));
}

/// How many bands from `first` on are the parts of one feature: arcs next to each other
/// numbered 0, 1, ... in sitePosition with their count in siteLength and one label; 1 for
/// any other band.
std::size_t featurePartsAt(const std::vector<BandSource>& bands, std::size_t first) {
    // The head must be part 0 of a count of at least 2 with that many bands left; each following
    // band must carry the same count, its own index and the same text. Parts 0, 1, 2 of three
    // named alike give 3; any mismatch gives 1, so the head stands alone and the next band is
    // tried afresh.
    const ArcObject& head = *bands[first].arc;
    if (head.siteLength < 2 || head.sitePosition != 0 ||
        std::size_t(head.siteLength) > bands.size() - first)
        return 1;
    const auto parts = std::size_t(head.siteLength);
    for (std::size_t k = 1; k < parts; ++k) {
        const ArcObject& part = *bands[first + k].arc;
        if (part.siteLength != head.siteLength || part.sitePosition != std::int32_t(k) ||
            !(part.text == head.text))
            return 1;
    }
    return parts;
}

} // namespace

// A linear map gets empty reading tracks. The metrics must be set before the margin and before the
// bands, whose names are measured with the cache.
MapLayoutContext::MapLayoutContext(const PlasmidManager& plasmidIn, const TextMeasurer& measurer,
                                   const MapPageSpec& pageIn)
    : plasmid(plasmidIn), page(pageIn), cache(measurer),
      reading(plasmidIn, plasmidIn.linear ? ReadingTracks{} : pageIn.reading) {
    metrics.labelFont = labelFontOf(plasmid);
    metrics.tickFont = metrics.labelFont;
    // Ticks use four fifths of the label size, at least 1: size 10 gives 8.
    metrics.tickFont.size = std::max(1, metrics.labelFont.size * 4 / 5);
    metrics.tickFont.color = makeColor(0x50, 0x50, 0x50);
    metrics.line = std::max(1, measurer.lineHeight(metrics.labelFont));
    metrics.bandWidth = scaled(metrics.line, 1.3);
    metrics.ringGap = scaled(metrics.line, 0.25);
    metrics.labelPad = scaled(metrics.line, 0.12);
    metrics.leaderGap = scaled(metrics.line, 0.35);
    const std::int32_t shortSide = std::min(page.area.width(), page.area.height());
    metrics.margin = std::max(scaled(metrics.line, 0.6), shortSide / 50);
    usable = page.area.inflated(-metrics.margin, -metrics.margin);
    markerSeeds = collectMarkerLabels(plasmid);
    texts = findMapTexts(plasmid);
    collectBands();
}

void MapLayoutContext::collectBands() {
    for (const auto& object : plasmid.objects()) {
        if (object->kind() != ObjectKind::Arc)
            continue;
        const auto& arc = static_cast<const ArcObject&>(*object);
        BandSource band;
        band.arc = &arc;
        band.start = arc.position;
        // A zero or negative arc length becomes 1, and no band runs longer than the sequence (at
        // least 1 when the plasmid length is 0).
        band.length = std::clamp<std::int64_t>(arc.length, 1, std::max(plasmid.length, 1));
        const bool userColour = arc.color != kWhite;
        // White counts as no colour of the user's, so the band takes its feature type's colour.
        band.fill = userColour ? arc.color : featureTypeColor(featureKeyOf(plasmid, arc));
        // Fill values 1 to 6 become hatches; any other value draws no hatch.
        band.hatch = arc.fill >= 1 && arc.fill <= 6 ? static_cast<Hatch>(arc.fill) : Hatch::None;
        if (!arc.text.empty()) {
            band.text = drawableText(arc);
            band.textSize = cache.measure(drawableFont(arc.font), band.text);
        }
        bands.push_back(band);
    }
    // Joining must come first: ring assignment reads the previousPart links it sets.
    joinFeatureParts();
    assignRings();
}

void MapLayoutContext::joinFeatureParts() {
    for (std::size_t first = 0; first < bands.size();) {
        const std::size_t parts = featurePartsAt(bands, first);
        if (parts < 2) {
            ++first;
            continue;
        }
        // One name for the feature, on its longest part.
        std::size_t named = first;
        for (std::size_t i = first; i < first + parts; ++i) {
            if (i > first)
                bands[i].previousPart = std::ptrdiff_t(i - 1);
            if (bands[i].length > bands[named].length)
                named = i;
        }
        // The feature's type colours every part: the key of the feature the parts cover
        // together.
        const BandSource& last = bands[first + parts - 1];
        // When the last base lies before the first part's start, the feature runs over the origin:
        // length 5000, first start 4800, last part at 100 with length 200 gives 299, then 5299.
        std::int64_t lastBase = last.start + last.length - 1;
        if (lastBase < bands[first].start)
            lastBase += plasmid.length;
        const ArcObject& head = *bands[first].arc;
        const ColorRef fill =
            featureTypeColor(featureKeyOf(plasmid, head.position, lastBase, head.text.text));
        for (std::size_t i = first; i < first + parts; ++i) {
            // A part with its own colour keeps it; only the others take the feature's type colour.
            if (bands[i].arc->color == kWhite)
                bands[i].fill = fill;
            if (i != named) {
                bands[i].text = StyleText();
                bands[i].textSize = Size{};
            }
        }
        first += parts;
    }
}

// One span is built per feature and one per lone band; the parts of a feature are consecutive, so
// the last span pushed is always the feature's own.
void MapLayoutContext::assignRings() {
    // The parts of one feature share a ring, kept clear from the first part's start to the
    // last part's end so that the line joining them crosses no other band.
    const std::int64_t length = std::max<std::int64_t>(plasmid.length, 1);
    std::vector<BandSpan> spans;
    std::vector<std::size_t> spanOfBand(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const BandSource& band = bands[i];
        if (band.previousPart >= 0) {
            BandSpan& span = spans.back();
            // On a circular map the covered length wraps: length 5000, span start 4800 and a part
            // ending at 300 give -4500, which becomes 500. The span never shrinks and stays
            // between 1 and the sequence length.
            const std::int64_t end = band.start + band.length;
            std::int64_t covered = end - span.start;
            if (!plasmid.linear)
                covered = ((covered % length) + length) % length;
            span.length = std::clamp<std::int64_t>(std::max(covered, span.length), 1, length);
        } else {
            spans.push_back({band.start, band.length});
        }
        spanOfBand[i] = spans.size() - 1;
    }
    // The rings come back one per span, so each band reads its span's ring.
    const std::vector<int> rings = assignBandRings(spans, plasmid.length, !plasmid.linear);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i].ring = rings[spanOfBand[i]];
        // The ring count is the highest ring plus one, and stays 0 when there are no bands.
        ringCount = std::max(ringCount, bands[i].ring + 1);
    }
}

// The linear line is drawn at the given centre's height.
MapLayout MapLayoutContext::startLayout(Point center, std::int32_t radius) const {
    MapLayout layout;
    layout.page = page.area;
    layout.usable = usable;
    layout.linear = plasmid.linear;
    layout.center = center;
    layout.radius = radius;
    layout.lineY = center.y;
    layout.bandWidth = metrics.bandWidth;
    layout.ringCount = ringCount;
    const PlasmidOptions& options = plasmid.options;
    // A layout radius of 3000 over a stored radius of 1500 gives scale 2.0; a stored radius of
    // zero or less gives 1.
    layout.storedScale = options.radius > 0 ? double(radius) / options.radius : 1.0;
    layout.storedCenter = sanePoint(plasmid.center);
    // Line widths come from the file: a backbone is at most a tenth of an inch thick.
    layout.backbonePen =
        Pen{options.plasmidLineColor, std::clamp(options.plasmidLineWidth, 1, 144)};
    // The leader width is held between 1 and 12.
    layout.leaderPen = Pen{options.markerColor, std::clamp(options.markerLineWidth, 1, 12)};
    layout.bandPen = Pen{makeColor(0x40, 0x40, 0x40), kThinLine};
    layout.tickPen = Pen{makeColor(0x50, 0x50, 0x50), kThinLine};
    return layout;
}

// The box is measured with the measurer itself and hangs below the anchor: right alignment ends it
// at the anchor, centre alignment puts half its width on each side (width 101 starts 50 left of
// the anchor), any other alignment starts it there.
MapText MapLayoutContext::textAt(const TextObject& object, MapText::Role role, StyleText text,
                                 FontDescr font, Point anchor) const {
    MapText placed;
    placed.object = &object;
    placed.role = role;
    placed.text = std::move(text);
    placed.font = drawableFont(std::move(font));
    placed.alignment = object.alignment;
    const Size size = cache.measurer().measure(placed.font, placed.text);
    std::int32_t left = anchor.x;
    if (placed.alignment == kAlignRight)
        left = anchor.x - size.cx;
    else if (placed.alignment == kAlignCenter)
        left = anchor.x - size.cx / 2;
    placed.box = {left, anchor.y, left + size.cx, anchor.y + size.cy};
    return placed;
}

void MapLayoutContext::placeFreeTexts(MapLayout& layout) const {
    // The anchor is taken from the stored box by the same alignment rule textAt uses, so only that
    // point is scaled and the text is measured again at layout size.
    for (const TextObject* text : texts.others) {
        const Rect stored = saneBox(text->bounds);
        Point anchor{stored.left, stored.top};
        if (text->alignment == kAlignRight)
            anchor.x = stored.right;
        else if (text->alignment == kAlignCenter)
            anchor.x = (stored.left + stored.right) / 2;
        MapText placed = textAt(*text, MapText::Role::Free, drawableText(*text), text->font,
                                layout.fromStored(anchor));
        placed.box = keptOnPage(placed.box);
        layout.texts.push_back(std::move(placed));
    }
}

// A box poking out on the left moves right by the overhang. One poking out only on the right moves
// left, but never so far that its left edge passes the usable left: with usable 0 to 1000, a box
// from 900 to 1100 moves by -100, while one from 100 to 1300 moves by -100 only, ending
// left-aligned and still too wide.
Rect MapLayoutContext::keptOnPage(Rect box) const {
    const std::int32_t dx = box.left < usable.left ? usable.left - box.left
                            : box.right > usable.right
                                ? std::max(usable.right - box.right, usable.left - box.left)
                                : 0;
    const std::int32_t dy = box.top < usable.top ? usable.top - box.top
                            : box.bottom > usable.bottom
                                ? std::max(usable.bottom - box.bottom, usable.top - box.top)
                                : 0;
    return box.offset(dx, dy);
}

// The edges count as inside.
bool MapLayoutContext::onPage(const Rect& box) const {
    return box.left >= usable.left && box.top >= usable.top && box.right <= usable.right &&
           box.bottom <= usable.bottom;
}

} // namespace orbicle
