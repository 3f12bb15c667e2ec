// orbicle-cli convert: sequence, SnapGene and plasmid files written as GenBank, FASTA or
// EMBL, and what it refuses.
#include "cli_test_support.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

#include <gtest/gtest.h>

using namespace orbicle;
using namespace orbicle::test;

namespace {

class CliConvertTest : public CliTest {};

TEST_F(CliConvertTest, WritesTheFormatTheExtensionOrOptionNames) {
    const std::string dna = dataPath("sequences/snapgene/pFA-KanMX4.dna");
    const CliRun genbank = runCommand({"convert", dna, "-o", path("pfa.GBK")});
    ASSERT_EQ(genbank.status, 0) << genbank.err;
    SequenceData read;
    ASSERT_TRUE(readGenBankFile(read, path("pfa.GBK")));
    EXPECT_EQ(read.length(), 3941);
    EXPECT_TRUE(read.circular);
    EXPECT_EQ(read.features.size(), 9u);
    EXPECT_EQ(read.features[0].locationText, "join(3925..3941,1..2)");

    ASSERT_EQ(runCommand({"convert", dna, "-o", path("pfa.txt"), "--format", "embl"}).status, 0);
    EXPECT_EQ(readBytes(path("pfa.txt")).substr(0, 21), "ID   pFA6-kanMX4; SV ");
    const std::string plasmid = path("pbr.pls");
    ASSERT_EQ(runCommand({"import", dataPath("sequences/genbank/pBR322.gb"), "-o", plasmid}).status,
              0);
    ASSERT_EQ(runCommand({"convert", plasmid, "-o", path("pbr.fa")}).status, 0);
    const SequenceReadResult fasta = readSequence(1, path("pbr.fa"), 0, seqformat::kPearson);
    EXPECT_EQ(fasta.length, 4361);
    EXPECT_EQ(fasta.name, "pBR322"); // the map title, as definition and name
}

TEST_F(CliConvertTest, RefusesAndLeavesEveryFileAsItWas) {
    const std::string input = writeFile("p.fa", ">P1 a protein\nMKVLAEQ\n");
    const std::string kept = writeFile("kept.gb", "old");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"convert", input, "-o", kept},
         2,
         "orbicle-cli: " + input +
             ": base 4 is 'L', no nucleotide: GenBank is written of DNA and RNA only\n"},
        {{"convert", input, "-o", input, "--format", "fasta"},
         2,
         "orbicle-cli: " + input + ": is the input file; choose another output\n"},
        {{"convert", input, "-o", path("x.seq")},
         1,
         "orbicle-cli: " + path("x.seq") +
             ": the extension names no format (.gb, .gbk, .genbank, .fa, .fasta, .embl); give "
             "--format\n"},
        {{"convert", input, "-o", kept, "--format", "pls"},
         1,
         "orbicle-cli: --format takes genbank, fasta or embl, not \"pls\"\n"},
        {{"convert", input, "-o", kept, "--entry", "2"},
         2,
         "orbicle-cli: " + input + ": no entry 2 (the file holds 1)\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCommand(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(readBytes(kept), "old");
    EXPECT_EQ(readBytes(input), ">P1 a protein\nMKVLAEQ\n");
}

} // namespace
