#pragma once

#include "core/map/map_texts.h"
#include "core/map/standard/label_grouping.h"
#include "core/map/standard/map_label_source.h"
#include "core/map/standard/map_layout.h"
#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/reading_track_source.h"

#include <cstdint>
#include <vector>

namespace orbicle {

class ArcObject;
class PlasmidManager;
class TextMeasurer;

/// Sizes of a standard layout, all derived from the line height of the label font, so the
/// whole map keeps its proportions to the text on any page.
struct MapMetrics {
    FontDescr labelFont;
    FontDescr tickFont;
    std::int32_t line = 1;      ///< line height of the label font
    std::int32_t bandWidth = 1; ///< holds one line of text
    std::int32_t ringGap = 0;
    std::int32_t margin = 0;    ///< between the page edge and the drawing
    std::int32_t labelPad = 0;  ///< kept free around every label
    std::int32_t leaderGap = 0; ///< a leader's passage between labels
};

/// An arc as a band: its ring, span, fill and the name it shows.
struct BandSource {
    const ArcObject* arc = nullptr;
    int ring = 0;
    std::int64_t start = 0;
    std::int64_t length = 1;
    ColorRef fill = kWhite;
    Hatch hatch = Hatch::None;
    StyleText text;
    Size textSize;
    /// For a part of a feature of several parts after its first: the index of the part
    /// before it in the layout's bands; -1 otherwise.
    std::ptrdiff_t previousPart = -1;
};

/// What every page shape of the standard layout shares: the metrics, the labels of the
/// markers, the bands on their rings and the plain texts, gathered once per layout.
class MapLayoutContext {
  public:
    MapLayoutContext(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                     const MapPageSpec& page);

    const PlasmidManager& plasmid;
    MapPageSpec page;
    LabelMeasureCache cache;
    MapMetrics metrics;
    Rect usable;
    std::vector<LabelSeed> markerSeeds;
    std::vector<BandSource> bands;
    int ringCount = 0;
    MapTextObjects texts;
    /// The frames and GC plot drawn inside a circular backbone (none on a linear map).
    ReadingTrackSource reading;

    /// A fresh layout with the page, pens and scale filled in.
    MapLayout startLayout(Point center, std::int32_t radius) const;
    /// The user's free texts at their stored places, scaled about the map centre and kept on
    /// the page.
    void placeFreeTexts(MapLayout& layout) const;
    /// A plain text box of the measured size, `anchor` being its top-left, top-right or
    /// top-centre by alignment.
    MapText textAt(const TextObject& object, MapText::Role role, StyleText text, FontDescr font,
                   Point anchor) const;
    /// Moves a box inside the usable page when it pokes out of it.
    Rect keptOnPage(Rect box) const;
    /// Whether a box lies inside the usable page.
    bool onPage(const Rect& box) const;

  private:
    void collectBands();
    void joinFeatureParts();
    void assignRings();
};

} // namespace orbicle
