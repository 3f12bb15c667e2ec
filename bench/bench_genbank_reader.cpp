// Reading a large generated GenBank record: 5 Mb of sequence and 5000 features.
//
//   bench_genbank_reader                    run the benchmark
//   bench_genbank_reader --write FILE       write the generated record (to time other readers)
//   bench_genbank_reader --read FILE        read FILE once and print what was read
#include "core/import/genbank_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int kBases = 5'000'000;
constexpr int kFeatures = 5000;

std::string GenerateRecord() {
    std::mt19937 random(12345);
    std::ostringstream out;
    out << "LOCUS       pBENCH               " << kBases
        << " bp    DNA     circular SYN 01-JAN-2000\n"
           "DEFINITION  Generated record for reading benchmarks.\n"
           "ACCESSION   BENCH0001\n"
           "FEATURES             Location/Qualifiers\n"
           "     source          1.."
        << kBases << "\n                     /organism=\"synthetic construct\"\n";
    const int step = kBases / kFeatures;
    for (int i = 0; i < kFeatures; ++i) {
        const int start = i * step + 1;
        const int end = start + step / 2;
        if (i % 2 == 0)
            out << "     CDS             " << start << ".." << end << "\n";
        else
            out << "     misc_feature    complement(" << start << ".." << end << ")\n";
        out << "                     /product=\"protein number " << i << "\"\n"
            << "                     /note=\"a generated feature with a note that runs on and "
               "on\n                     over two lines\"\n";
    }
    out << "ORIGIN\n";
    const char letters[] = "acgt";
    std::string line;
    for (int at = 0; at < kBases; at += 60) {
        char number[16];
        std::snprintf(number, sizeof number, "%9d", at + 1);
        line = number;
        for (int j = 0; j < 60 && at + j < kBases; ++j) {
            if (j % 10 == 0)
                line += ' ';
            line += letters[random() % 4];
        }
        out << line << '\n';
    }
    out << "//\n";
    return out.str();
}

const std::string& RecordFile() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "orbicle_bench_record.gb").string();
        std::ofstream(file, std::ios::binary) << GenerateRecord();
        return file;
    }();
    return path;
}

void BM_ReadGenBank(benchmark::State& state) {
    const std::string& path = RecordFile();
    for (auto _ : state) {
        orbicle::SequenceData data;
        orbicle::ReadGenBank(data, path);
        benchmark::DoNotOptimize(data.bases.data());
        if (data.length() != kBases || data.features.size() != kFeatures)
            state.SkipWithError("record read wrongly");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadGenBank)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write") {
        std::ofstream(argv[2], std::ios::binary) << GenerateRecord();
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--read") {
        orbicle::SequenceData data;
        if (!orbicle::ReadGenBank(data, argv[2]))
            return 2;
        std::cout << data.length() << " bases, " << data.features.size() << " features\n";
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
