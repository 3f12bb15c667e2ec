// Cost of laying out the labels of a crowded map: the classic cluster layout of the stored
// geometry, and the standard layout of a page.
#include "core/map/standard/map_layout_engine.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace orbicle;

constexpr std::int32_t kPlasmidLength = 20000;
constexpr std::int32_t kLargePlasmidLength = 150000;

/// A circular plasmid with `count` restriction-site markers at pseudo-random positions
/// (a fixed sequence, so every run lays out the same map), laid out once.
std::unique_ptr<PlasmidManager> plasmidWithSites(std::int64_t count) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->initBlank("Benchmark plasmid", kPlasmidLength, false);
    std::uint32_t state = 12345;
    static const char* const kNames[] = {"EcoRI", "HindIII", "BamHI", "PstI", "SmaI",
                                         "XbaI",  "SalI",    "KpnI",  "NotI", "BglII"};
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const auto position = static_cast<std::int32_t>((state >> 8) % kPlasmidLength);
        auto marker = std::make_unique<MarkerObject>(StyleText(kNames[i % 10]), position);
        marker->automatic = true;
        plasmid->appendStored(std::move(marker));
    }
    plasmid->layoutAllLabels();
    return plasmid;
}

void BM_FullRelayout(benchmark::State& state) {
    auto plasmid = plasmidWithSites(state.range(0));
    for (auto _ : state) {
        plasmid->layoutAllLabels();
        benchmark::DoNotOptimize(plasmid->repaintArea());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullRelayout)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

/// A 150 kb plasmid with `count` site markers of 97 enzyme names at pseudo-random positions,
/// stored without any layout.
std::unique_ptr<PlasmidManager> largePlasmidWithSites(std::int64_t count) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->initBlank("pLarge", kLargePlasmidLength, false);
    std::uint32_t state = 12345;
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const auto position = static_cast<std::int32_t>((state >> 8) % kLargePlasmidLength);
        auto marker = std::make_unique<MarkerObject>(StyleText(formatString("Enz%dI", int(i % 97))),
                                                     position);
        marker->automatic = true;
        plasmid->appendStored(std::move(marker));
    }
    return plasmid;
}

/// The standard layout of a 1200 x 1200 picture (nine inches a side) from scratch.
void BM_StandardLayout(benchmark::State& state) {
    const auto plasmid = largePlasmidWithSites(state.range(0));
    MapPageSpec page;
    page.area = {0, 0, 12960, 12960};
    for (auto _ : state) {
        const MapLayout layout = layOutMap(*plasmid, FixedTextMeasurer::instance(), page);
        benchmark::DoNotOptimize(layout.labels.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StandardLayout)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
