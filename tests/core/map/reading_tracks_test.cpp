// The open reading frames and the GC plot a circular standard map shows inside its backbone.
#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/reading_track_source.h"
#include "core/map/standard/standard_drawing.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/sequence_data.h"
#include "map_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orbicle {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::unique_ptr<PlasmidManager> plasmidOf(const std::string& bases, bool linear = false) {
    auto plasmid = test::makePlasmid(std::int32_t(bases.size()), linear);
    plasmid->sequence = std::make_unique<SequenceData>();
    plasmid->sequence->bases = bases;
    return plasmid;
}

/// A circle of 43 bases with ATG AAA CCC | GGG TAA across the origin (35..6) and ATG TTT GGG
/// CCC TGA on the other strand, complement(9..23).
std::unique_ptr<PlasmidManager> twoFrames() {
    return plasmidOf("GGGTAACCTCAGGGCCCAAACATCCAGTCCAGCTATGAAACCC");
}

MapLayout layOut(const PlasmidManager& plasmid, const ReadingTracks& tracks) {
    MapPageSpec page;
    page.area = {0, 0, 11520, 11520};
    page.reading = tracks;
    return layOutMap(plasmid, FixedTextMeasurer::instance(), page);
}

double distance(Point a, Point b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

Point onCircle(Point center, double radius, double angle) {
    return {center.x + std::int32_t(std::lround(radius * std::sin(angle))),
            center.y - std::int32_t(std::lround(radius * std::cos(angle)))};
}

TEST(ReadingTracks, FramesAreArrowsToTheirStopCodonsInsideTheRings) {
    const auto plasmid = twoFrames();
    ReadingTracks tracks;
    tracks.orfs = true;
    tracks.orfOptions.minCodons = 4;
    const MapLayout layout = layOut(*plasmid, tracks);
    ASSERT_EQ(layout.orfs.size(), 2u);
    const MapOrf& reverse = layout.orfs[0];
    const MapOrf& across = layout.orfs[1];
    EXPECT_EQ(reverse.strand, Strand::Reverse);
    EXPECT_EQ(across.strand, Strand::Forward);
    EXPECT_LT(reverse.radius, layout.radius);
    // The arrowheads point at the stop codons: base 9 on the other strand, base 6 after the
    // origin on the top strand.
    const double step = kTwoPi / 43;
    EXPECT_LT(distance(reverse.head[1], onCircle(layout.center, reverse.radius, 8 * step)), 3);
    EXPECT_LT(distance(across.head[1], onCircle(layout.center, across.radius, 6 * step)), 3);
    EXPECT_NEAR(across.startAngle, 34 * step, 1e-9);
    EXPECT_NEAR(across.sweep, 15 * step, 1e-9);

    // The frame across the origin is found on either side of it.
    const auto drawing =
        std::make_unique<StandardDrawing>(layOut(*plasmid, tracks), FixedTextMeasurer::instance());
    for (const double base : {40.0, 3.0})
        EXPECT_EQ(drawing->orfTipAt(onCircle(layout.center, across.radius, base * step)),
                  "ORF 35..6 (+1), 4 aa\nMKPG")
            << base;
    EXPECT_EQ(drawing->orfTipAt(onCircle(layout.center, across.radius, 25 * step)), "");

    // The ticks and title make room inside the tracks.
    const MapLayout plain = layOut(*plasmid, {});
    EXPECT_TRUE(plain.orfs.empty());
    EXPECT_LT(layout.tickRadius, plain.tickRadius);
    EXPECT_GT(layout.tickRadius, 0);
}

TEST(ReadingTracks, GcPlotSwingsOutwardWhereRicherAndInwardWherePoorer) {
    // Fifty bases of GC, then fifty of AT: the mean is 50 %.
    const auto plasmid = plasmidOf(std::string(25, 'G') + std::string(25, 'C') +
                                   std::string(25, 'A') + std::string(25, 'T'));
    ReadingTracks tracks;
    tracks.gcWindow = 10;
    const ReadingTrackSource source(*plasmid, tracks);
    EXPECT_DOUBLE_EQ(source.gcMean, 0.5);
    ASSERT_EQ(source.gc.size(), 100u);
    // Each point lies at the middle of its window: the one of bases 95..4 at the origin.
    EXPECT_DOUBLE_EQ(source.gc.front().along, 0.0);
    EXPECT_DOUBLE_EQ(source.gc.front().deviation, 0.0);
    EXPECT_DOUBLE_EQ(source.gc[20].deviation, 1.0);
    EXPECT_DOUBLE_EQ(source.gc[50].deviation, 0.0) << "bases 45..54 are half and half";
    EXPECT_DOUBLE_EQ(source.gc[70].deviation, -1.0);
    for (std::size_t i = 1; i < source.gc.size(); ++i)
        EXPECT_LT(source.gc[i - 1].along, source.gc[i].along) << "round from the origin";

    const MapLayout layout = layOut(*plasmid, tracks);
    const MapGcPlot& plot = layout.gcPlot;
    ASSERT_GT(plot.baseRadius, 0);
    double richest = 0;
    double poorest = 1e9;
    for (const Point& p : plot.richer)
        richest = std::max(richest, distance(p, layout.center));
    for (const Point& p : plot.poorer)
        poorest = std::min(poorest, distance(p, layout.center));
    EXPECT_GT(richest, plot.baseRadius + 10);
    EXPECT_LT(poorest, plot.baseRadius - 10);
    EXPECT_NEAR(richest - plot.baseRadius, plot.baseRadius - poorest, 3);
}

TEST(ReadingTracks, WindowsAndWhatGetsNoTracks) {
    struct Case {
        std::int32_t length;
        std::int32_t window;
    };
    for (const Case c : {Case{30, 30}, Case{2686, 50}, Case{154478, 1544}, Case{9000000, 5000}})
        EXPECT_EQ(defaultGcWindow(c.length), c.window) << c.length;

    ReadingTracks both;
    both.orfs = true;
    both.orfOptions.minCodons = 4;
    both.gcWindow = ReadingTracks::kAutomaticGcWindow;
    const MapLayout linear =
        layOut(*plasmidOf("GGGTAACCTCAGGGCCCAAACATCCAGTCCAGCTATGAAACCC", true), both);
    EXPECT_TRUE(linear.orfs.empty());
    EXPECT_EQ(linear.gcPlot.baseRadius, 0);
    const MapLayout withoutBases = layOut(*test::makePlasmid(5000), both);
    EXPECT_TRUE(withoutBases.orfs.empty());
    EXPECT_EQ(withoutBases.gcPlot.baseRadius, 0);
}

} // namespace
} // namespace orbicle
