// Labelling restriction sites on a whole chloroplast genome (NC_000932, 154 kb): every enzyme
// of the default list that cuts at most N times, as `orbicle-cli label --cuts 1-N` does, with
// the geometry stored by the classic layout (labels clustered) and by the standard one. The
// argument is N; the counter `markers` gives how many site markers the labelling adds.
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/import/genbank_reader.h"
#include "core/map/plasmid_layout.h"
#include "core/model/plasmid_manager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orbicle {
namespace {

const EnzymeList& defaultEnzymes() {
    static const EnzymeList list = [] {
        EnzymeList imported;
        if (!EnzymeList::importText(ORBICLE_ENZYME_TEXT, imported)) {
            std::fprintf(stderr, "cannot read %s\n", ORBICLE_ENZYME_TEXT);
            std::exit(2);
        }
        EnzymeList merged;
        merged.merge(imported);
        merged.sort();
        merged.computeTwins();
        return merged;
    }();
    return list;
}

/// The genome with its sites searched, read once.
const SequenceData& genome() {
    static const SequenceData data = [] {
        SequenceData read;
        if (!readGenBankFile(read, ORBICLE_GENOME_FILE)) {
            std::fprintf(stderr, "cannot read %s\n", ORBICLE_GENOME_FILE);
            std::exit(2);
        }
        read.rescanNeeded = true;
        findAllSites(read, defaultEnzymes(), Topology::Circular);
        return read;
    }();
    return data;
}

/// The enzymes that cut the genome 1 to `maxCuts` times, in the order labelling takes them.
std::vector<std::int32_t> enzymesCutting(std::int32_t maxCuts) {
    const EnzymeNames names(defaultEnzymes());
    const std::vector<std::int32_t> cuts = names.cutsPerName(genome().cutCounts);
    std::vector<std::int32_t> selected;
    for (std::size_t n = 0; n < cuts.size(); ++n)
        if (cuts[n] >= 1 && cuts[n] <= maxCuts)
            selected.push_back(std::int32_t(n));
    return orderChosenEnzymes(defaultEnzymes(), names.entriesOf(selected));
}

void labelGenome(benchmark::State& state, MapStyle style) {
    const auto layout = PlasmidLayout::create(style);
    const std::vector<std::int32_t> chosen = enzymesCutting(std::int32_t(state.range(0)));
    std::size_t markers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlasmidManager plasmid;
        plasmid.setObjectLayout(layout.get());
        plasmid.setSequence(std::make_unique<SequenceData>(genome()), false);
        const std::size_t before = plasmid.objectCount();
        state.ResumeTiming();
        labelSites(plasmid, defaultEnzymes(), chosen);
        markers = plasmid.objectCount() - before;
    }
    state.counters["markers"] = double(markers);
}

void BM_LabelGenomeClassic(benchmark::State& state) {
    labelGenome(state, MapStyle::Classic);
}
void BM_LabelGenomeStandard(benchmark::State& state) {
    labelGenome(state, MapStyle::Standard);
}

// 1-20: 645 markers, 1-100: 4,148, 1-400: 13,423; 1-100000 is every cut (28,767).
BENCHMARK(BM_LabelGenomeClassic)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_LabelGenomeStandard)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicle

BENCHMARK_MAIN();
