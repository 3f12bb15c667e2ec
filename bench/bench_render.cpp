// Drawing a crowded circular map: restriction-site markers on a 50 kb plasmid in the classic
// style, and on a 150 kb plasmid laid out and drawn in the standard style.
#include "core/map/classic/map_renderer.h"
#include "core/map/recording_canvas.h"
#include "core/model/global_options.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"
#include "render/map_image_writer.h"
#include "render/qt_text_measurer.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace orbicle {
namespace {

constexpr std::int32_t kLength = 50000;

/// Markers at pseudo-random positions, placed on the circle with labels outside it, then laid
/// out by the plasmid.
std::unique_ptr<PlasmidManager> makeSitePlasmid(int markers) {
    static const QtTextMeasurer measurer;
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->setMeasurer(&measurer);
    plasmid->initBlank("pBench", kLength, false);
    const PlasmidOptions& options = plasmid->options;
    std::uint32_t seed = 12345;
    for (int i = 0; i < markers; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::int32_t position = std::int32_t((seed >> 8) % kLength);
        auto marker = std::make_unique<MarkerObject>(StyleText(formatString("Enz%d", i % 97)),
                                                     position, GlobalOptions::current().markerFont);
        marker->automatic = true;
        const double angle = position * 2 * std::numbers::pi / kLength;
        const auto at = [&](std::int32_t r) {
            return Point{std::int32_t(r * std::sin(angle)), std::int32_t(-r * std::cos(angle))};
        };
        marker->sitePoint = marker->elbowPoint = at(options.radius);
        marker->labelPoint = at(options.outerRadius);
        marker->bounds = {marker->labelPoint.x, marker->labelPoint.y, marker->labelPoint.x,
                          marker->labelPoint.y};
        marker->measureBounds(measurer);
        plasmid->appendStored(std::move(marker));
    }
    plasmid->layoutAllLabels();
    return plasmid;
}

void BM_DrawToRecordingCanvas(benchmark::State& state) {
    const auto plasmid = makeSitePlasmid(int(state.range(0)));
    RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.clear();
        MapRenderer(canvas, plasmid->measurer(), true).drawPlasmid(*plasmid);
        benchmark::DoNotOptimize(canvas.calls().data());
    }
}
BENCHMARK(BM_DrawToRecordingCanvas)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RenderImage(benchmark::State& state) {
    const auto plasmid = makeSitePlasmid(int(state.range(0)));
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    for (auto _ : state) {
        const QImage image =
            renderMapImage(*plasmid, QSize(1024, 768), MapDrawOptions{*classic, true});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderImage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A 150 kb plasmid with site markers of 97 enzyme names, stored without any layout.
std::unique_ptr<PlasmidManager> makeLargeSitePlasmid(int markers) {
    constexpr std::int32_t kLargeLength = 150000;
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->initBlank("pLarge", kLargeLength, false);
    std::uint32_t seed = 12345;
    for (int i = 0; i < markers; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::int32_t position = std::int32_t((seed >> 8) % kLargeLength);
        auto marker = std::make_unique<MarkerObject>(StyleText(formatString("Enz%dI", i % 97)),
                                                     position, GlobalOptions::current().markerFont);
        marker->automatic = true;
        plasmid->appendStored(std::move(marker));
    }
    return plasmid;
}

/// Relayout and drawing together, as the program does them after a change: the standard
/// layout made with Qt's fonts and drawn into a 1200 x 1200 image.
void BM_StandardLayoutAndRender(benchmark::State& state) {
    const auto plasmid = makeLargeSitePlasmid(int(state.range(0)));
    const auto layout = PlasmidLayout::create(MapStyle::Standard);
    const MapDrawOptions standard{*layout, true};
    for (auto _ : state) {
        const QImage image = renderMapImage(*plasmid, QSize(1200, 1200), standard);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StandardLayoutAndRender)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace orbicle

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
