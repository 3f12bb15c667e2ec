// The restriction site search over the whole default enzyme list: the search as the program
// runs it against the plain scan (every enzyme tried at every position, letter by letter),
// on a plasmid-sized sequence and on 1 Mb and 5 Mb genomes; and the whole `orbicle-cli sites`
// process on the genomes (reading the FASTA file, searching, writing every match to
// /dev/null), with its processor time and peak memory.
//
//   bench_site_search [--benchmark_filter=...] [--write-fasta=FILE] [--write-emboss-enzymes=FILE]
//
// --write-fasta writes the 5 Mb sequence the benchmark uses, --write-emboss-enzymes the
// enzyme list in the format of the EMBOSS `restrict` data file, so the same work can be
// timed with other programs; both exit afterwards.

#include "reference_site_search.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <thread>

extern char** environ;

namespace orbicle {
namespace {

constexpr std::size_t kPlasmidLength = 10'000;
constexpr std::size_t kSmallGenomeLength = 1'000'000;
constexpr std::size_t kGenomeLength = 5'000'000;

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

/// A reproducible sequence of A, C, G and T with 50 % GC.
std::string randomBases(std::size_t length, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bases(length, 'A');
    for (char& c : bases)
        c = "ACGT"[rng() & 3u];
    return bases;
}

/// The benchmark's sequences; the 1 Mb one is the start of the 5 Mb one.
const std::string& sequenceOf(std::size_t length) {
    static const std::string plasmid = randomBases(kPlasmidLength, 1);
    static const std::string genome = randomBases(kGenomeLength, 2);
    static const std::string smallGenome = genome.substr(0, kSmallGenomeLength);
    if (length == kPlasmidLength)
        return plasmid;
    return length == kSmallGenomeLength ? smallGenome : genome;
}

void writeFastaOf(std::size_t length, const std::string& path) {
    std::ofstream out(path);
    out << ">bench" << length << " random sequence of the site search benchmark\n";
    const std::string& bases = sequenceOf(length);
    for (std::size_t i = 0; i < bases.size(); i += 60)
        out << bases.substr(i, 60) << '\n';
}

void BM_Search(benchmark::State& state) {
    const EnzymeList& enzymes = defaultEnzymes();
    SequenceData sequence;
    sequence.bases = sequenceOf(std::size_t(state.range(0)));
    for (auto _ : state) {
        findAllSites(sequence, enzymes, Topology::Circular);
        benchmark::DoNotOptimize(sequence.matches.size());
    }
    state.counters["matches"] = double(sequence.matches.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void BM_PlainScan(benchmark::State& state) {
    const EnzymeList& enzymes = defaultEnzymes();
    const std::string& bases = sequenceOf(std::size_t(state.range(0)));
    std::size_t matches = 0;
    for (auto _ : state) {
        reference::PlainSearch plain =
            reference::findAllSitesPlain(bases, enzymes, Topology::Circular);
        MatchList list;
        list.insertAll(std::move(plain.inserted));
        matches = list.size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

/// Waits for a child process, reading its peak resident memory (kB) every millisecond
/// meanwhile: its own high-water mark, which the exit status's maximum resident size is not,
/// as that counts the memory of this process that started it.
long waitWatchingPeak(pid_t child, int& status, rusage& usage) {
    const std::string statusFile = "/proc/" + std::to_string(child) + "/status";
    long peak = 0;
    while (wait4(child, &status, WNOHANG, &usage) != child) {
        std::ifstream in(statusFile);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                peak = std::max(peak, std::atol(line.c_str() + 6));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return peak;
}

/// Runs `orbicle-cli sites FASTA --enzymes ORBICLE.ENZ --format F` with its output thrown
/// away and reports the whole process: wall time, processor time and peak memory.
void BM_CliProcess(benchmark::State& state) {
    const auto length = std::size_t(state.range(0));
    const char* format = state.range(1) == 0 ? "json" : "tsv";
    const std::string fasta = (std::filesystem::temp_directory_path() /
                               ("orbicle_bench_" + std::to_string(length) + ".fa"))
                                  .string();
    writeFastaOf(length, fasta);
    std::vector<std::string> args = {ORBICLE_CLI,         "sites",    fasta, "--enzymes",
                                     ORBICLE_ENZYME_FILE, "--format", format};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    double processorSeconds = 0;
    long peakKilobytes = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start orbicle-cli");
            break;
        }
        int status = 0;
        rusage usage{};
        peakKilobytes = std::max(peakKilobytes, waitWatchingPeak(child, status, usage));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("orbicle-cli failed");
            break;
        }
        processorSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove(fasta);
    state.counters["cpu_ms"] =
        1000 * processorSeconds / double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["peak_MB"] = double(peakKilobytes) / 1024;
    state.SetLabel(format);
}

BENCHMARK(BM_Search)
    ->Arg(kPlasmidLength)
    ->Arg(kSmallGenomeLength)
    ->Arg(kGenomeLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScan)->Arg(kPlasmidLength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScan)
    ->Arg(kSmallGenomeLength)
    ->Arg(kGenomeLength)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliProcess)
    ->Args({kSmallGenomeLength, 0})
    ->Args({kGenomeLength, 0})
    ->Args({kSmallGenomeLength, 1})
    ->Args({kGenomeLength, 1})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void writeFasta(const char* path) {
    writeFastaOf(kGenomeLength, path);
}

/// The EMBOSS restrict data file: one line per enzyme "name site length ncuts blunt c1 c2
/// c3 c4", cuts counted after the given base of the site. The list holds each asymmetric
/// site twice (once per strand); restrict searches both strands itself, so it gets every
/// name once, with its first pattern and the bottom-strand cut taken from the second.
void writeEmbossEnzymes(const char* path) {
    const EnzymeList& enzymes = defaultEnzymes();
    std::ofstream out(path);
    out << "# Enzymes of the default list, for restrict -datafile\n";
    std::set<std::string> written;
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        if (!written.insert(e.name).second)
            continue;
        const int length = e.siteLength;
        const int top = e.cutOffset;
        const int bottom = length - top; // palindromes: the cut mirrored
        out << e.name << '\t' << e.site << '\t' << length << "\t2\t" << (top == bottom ? 1 : 0)
            << '\t' << top << '\t' << bottom << "\t0\t0\n";
    }
}

} // namespace
} // namespace orbicle

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write-fasta=", 14) == 0) {
            orbicle::writeFasta(argv[i] + 14);
            return 0;
        }
        if (std::strncmp(argv[i], "--write-emboss-enzymes=", 23) == 0) {
            orbicle::writeEmbossEnzymes(argv[i] + 23);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
