// Reading a 5 Mb genome as a biologist does: a primer-sized IUPAC motif searched on both
// strands with up to two mismatches, the open reading frames of both strands, and a GC plot.
#include "core/sequence/gc_content.h"
#include "core/sequence/motif_search.h"
#include "core/sequence/orf_finder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kBases = 5'000'000;

// Built once, on the first call, through a static local; the fixed seed 2026 gives every run the
// same 5,000,000 bases, each drawn evenly from A, C, G and T.
const std::string& Genome() {
    static const std::string bases = [] {
        std::mt19937 random(2026);
        std::string text(kBases, 'A');
        for (char& base : text)
            base = "ACGT"[random() % 4];
        return text;
    }();
    return bases;
}

void BM_MotifSearch(benchmark::State& state) {
    const std::string& bases = Genome();
    // The benchmark argument is the mismatch count; the registrations below time 0 and 2.
    const auto mismatches = static_cast<std::int32_t>(state.range(0));
    std::int64_t matches = 0;
    for (auto _ : state) {
        // Reset on each pass so the counter reports the matches of one search, not a sum over
        // iterations.
        matches = 0;
        // The callback only counts the matches, so storing them adds nothing to the time.
        orbicle::searchMotif(bases, "GTAAAACGACGGCCAGTNNR", mismatches, orbicle::Topology::Circular,
                             [&](const orbicle::MotifMatch&) { ++matches; });
        benchmark::DoNotOptimize(matches);
    }
    // Set after the loop from the last pass; every pass searches the same genome, so each gives
    // the same count.
    state.counters["matches"] = double(matches);
    state.SetBytesProcessed(state.iterations() * kBases);
}
BENCHMARK(BM_MotifSearch)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LongMotifSearch(benchmark::State& state) {
    const std::string& bases = Genome();
    // The 80 bases are taken from the genome itself at offset 1000, so the genome surely holds the
    // pattern at least once exactly.
    const std::string pattern = bases.substr(1000, 80);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orbicle::findMotif(bases, pattern, 2, orbicle::Topology::Circular).size());
    state.SetBytesProcessed(state.iterations() * kBases);
}
BENCHMARK(BM_LongMotifSearch)->Unit(benchmark::kMillisecond);

void BM_OpenReadingFrames(benchmark::State& state) {
    const std::string& bases = Genome();
    orbicle::OrfOptions options;
    options.minCodons = 30;
    std::size_t frames = 0;
    for (auto _ : state) {
        frames = findOpenReadingFrames(bases, orbicle::Topology::Circular, options).size();
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = double(frames);
    state.SetBytesProcessed(state.iterations() * kBases);
}
BENCHMARK(BM_OpenReadingFrames)->Unit(benchmark::kMillisecond);

void BM_GcWindows(benchmark::State& state) {
    const std::string& bases = Genome();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orbicle::gcWindows(bases, 1000, 100, orbicle::Topology::Circular).size());
    state.SetBytesProcessed(state.iterations() * kBases);
}
BENCHMARK(BM_GcWindows)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads the benchmark flags and runs every benchmark registered above.
BENCHMARK_MAIN();
