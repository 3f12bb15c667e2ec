// Reading and writing a large generated GenBank record: 5 Mb of sequence and 5000 features
// (coding sequences with translations), side by side with the time it takes to read the file's
// bytes. Writing a record should take no longer than reading it.
//
//   bench_genbank_reader                    run the benchmarks
//   bench_genbank_reader --write FILE       write the generated record (to time other readers)
//   bench_genbank_reader --read FILE        read FILE once and print what was read
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"
#include "core/import/sequence_writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
    // Features as an annotated genome has them: coding sequences with their gene, locus tag
    // and translation, and regions with notes over two lines.
    const int step = kBases / kFeatures;
    const char aminoAcids[] = "ACDEFGHIKLMNPQRSTVWY";
    for (int i = 0; i < kFeatures; ++i) {
        const int start = i * step + 1;
        const int end = start + step / 2;
        if (i % 2 == 0) {
            out << "     CDS             " << start << ".." << end << "\n"
                << "                     /gene=\"gen" << i << "\"\n"
                << "                     /locus_tag=\"BENCH_" << i << "\"\n"
                << "                     /codon_start=1\n"
                << "                     /product=\"protein number " << i << "\"\n"
                << "                     /translation=\"M";
            int column = 36;
            for (int a = 1; a < (end - start + 1) / 3 - 1; ++a) {
                if (column == 79) {
                    out << "\n                     ";
                    column = 21;
                }
                out << aminoAcids[random() % 20];
                ++column;
            }
            out << "\"\n";
        } else {
            out << "     misc_feature    complement(" << start << ".." << end << ")\n"
                << "                     /note=\"a generated feature with a note that runs on "
                   "and on\n                     over two lines\"\n";
        }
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

std::int64_t FileBytes() {
    return static_cast<std::int64_t>(std::filesystem::file_size(RecordFile()));
}

// The floor: the file's bytes read in blocks, nothing done with them.
void BM_ReadBytesOnly(benchmark::State& state) {
    std::vector<char> block(std::size_t{1} << 18);
    for (auto _ : state) {
        std::ifstream in(RecordFile(), std::ios::binary);
        std::int64_t total = 0;
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
            total += in.gcount();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);

// The whole record: header, features and bases.
void BM_ReadGenBank(benchmark::State& state) {
    for (auto _ : state) {
        orbicle::SequenceData data;
        orbicle::readGenBankFile(data, RecordFile());
        benchmark::DoNotOptimize(data.bases.data());
        if (data.length() != kBases || data.features.size() != kFeatures)
            state.SkipWithError("record read wrongly");
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_ReadGenBank)->Unit(benchmark::kMillisecond);

// Header and bases, the feature table passed over (what the site search needs).
void BM_ReadGenBankWithoutFeatures(benchmark::State& state) {
    orbicle::GenBankReadOptions options;
    options.features = false;
    for (auto _ : state) {
        orbicle::SequenceData data;
        orbicle::readGenBankFile(data, RecordFile(), options);
        benchmark::DoNotOptimize(data.bases.data());
        if (data.length() != kBases)
            state.SkipWithError("record read wrongly");
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_ReadGenBankWithoutFeatures)->Unit(benchmark::kMillisecond);

// The same file through the sequence readers of every format (the sequence-file command).
void BM_ReadSequenceFile(benchmark::State& state) {
    for (auto _ : state) {
        const orbicle::SequenceReadResult read =
            orbicle::readSequence(1, RecordFile(), 0, orbicle::seqformat::kGenBank);
        benchmark::DoNotOptimize(read.sequence.data());
        if (read.length != kBases)
            state.SkipWithError("record read wrongly");
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_ReadSequenceFile)->Unit(benchmark::kMillisecond);

const orbicle::SequenceData& ReadRecord() {
    static const orbicle::SequenceData data = [] {
        orbicle::SequenceData read;
        orbicle::readGenBankFile(read, RecordFile());
        return read;
    }();
    return data;
}

// The record read above written back in each format, in memory (the safe file writer adds one
// write of the finished text).
void BM_WriteRecord(benchmark::State& state, orbicle::SequenceFileFormat format) {
    const orbicle::SequenceData& data = ReadRecord();
    orbicle::SequenceWriteOptions options;
    options.circular = true;
    std::int64_t written = 0;
    for (auto _ : state) {
        std::string text;
        if (!orbicle::appendSequenceRecord(text, data, format, options))
            state.SkipWithError("record not written");
        written = static_cast<std::int64_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * written);
}
BENCHMARK_CAPTURE(BM_WriteRecord, GenBank, orbicle::SequenceFileFormat::GenBank)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteRecord, Embl, orbicle::SequenceFileFormat::Embl)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteRecord, Fasta, orbicle::SequenceFileFormat::Fasta)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write") {
        std::ofstream(argv[2], std::ios::binary) << GenerateRecord();
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--read") {
        orbicle::SequenceData data;
        if (!orbicle::readGenBank(data, argv[2]))
            return 2;
        std::cout << data.length() << " bases, " << data.features.size() << " features\n";
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
