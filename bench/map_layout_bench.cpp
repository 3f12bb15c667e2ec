// Cost of laying out the labels of a crowded circular map.
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using namespace orbicle;

constexpr std::int32_t kPlasmidLength = 20000;

/// A circular plasmid with `count` restriction-site markers at pseudo-random positions
/// (a fixed sequence, so every run lays out the same map), laid out once.
std::unique_ptr<PlasmidManager> plasmidWithSites(std::int64_t count) {
    auto plasmid = std::make_unique<PlasmidManager>();
    plasmid->InitBlank("Benchmark plasmid", kPlasmidLength, false);
    std::uint32_t state = 12345;
    static const char* const kNames[] = {"EcoRI", "HindIII", "BamHI", "PstI", "SmaI",
                                         "XbaI",  "SalI",    "KpnI",  "NotI", "BglII"};
    for (std::int64_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const auto position = static_cast<std::int32_t>((state >> 8) % kPlasmidLength);
        auto marker = std::make_unique<MarkerObject>(StyleText(kNames[i % 10]), position);
        marker->automatic = true;
        plasmid->AppendStored(std::move(marker));
    }
    plasmid->LayoutAllLabels();
    return plasmid;
}

void BM_FullRelayout(benchmark::State& state) {
    auto plasmid = plasmidWithSites(state.range(0));
    for (auto _ : state) {
        plasmid->LayoutAllLabels();
        benchmark::DoNotOptimize(plasmid->repaintArea);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullRelayout)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
