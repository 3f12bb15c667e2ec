// The commands that read a sequence: orfs, find, and the GC line of info.
#include "cli_test_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace orbicle::cli;
using namespace orbicle::test;

namespace {

// Fixture for the reading tests; twoFrames writes a FASTA file of 43 bases holding one frame
// across the origin and one on the other strand.
class CliReadingTest : public CliTest {
  protected:
    /// A circle of 43 bases with ATG AAA CCC | GGG TAA across the origin and ATG TTT GGG CCC
    /// TGA on the other strand, complement(9..23).
    std::string twoFrames() const {
        // The top-strand frame is ATG at 35..37, then AAA CCC up to base 43, then GGG TAA at 1..6;
        // bases 9..23 read TCAGGGCCCAAACAT, whose reverse complement is ATGTTTGGGCCCTGA.
        return writeFile("two-frames.fa", ">two frames\n"
                                          "GGGTAACCTCAGGGCCCAAACATCCAGTCCAGCTATGAAACCC\n");
    }
};

std::string puc19() {
    return dataPath("sequences/genbank/pUC19.gb");
}

/// The lines of the output after the header.
std::vector<std::string> rows(const std::string& out) {
    std::vector<std::string> lines;
    // Skips the header line and keeps every line that ends in a newline, dropping any text after
    // the last one; empty output gives no rows, because npos + 1 wraps to 0 and no newline is then
    // found.
    std::size_t at = out.find('\n') + 1;
    for (std::size_t end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(out.substr(at, end - at));
    return lines;
}

} // namespace

TEST(CliOrfs, Puc19HasBlaAndLacZAlphaWithTheirProteins) {
    const CliRun text = runCommand({"orfs", puc19()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "start\tend\tstrand\tlength\tprotein");
    const std::vector<std::string> lines = rows(text.out);
    const std::vector<std::string> beginnings = {"146\t469\t-1\t324\tMTMITPSLHACRST",
                                                 "186\t542\t+1\t357\tMRCEIPHRCVRRKY",
                                                 "1626\t2486\t-1\t861\tMSIQHFRVALIPF"};
    // pUC19 must give exactly three frames, listed by start position; only the start of each
    // protein is compared.
    ASSERT_EQ(lines.size(), beginnings.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, beginnings[i].size()), beginnings[i]);

    const CliRun json = runCommand({"orfs", puc19(), "--json", "--table", "11"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto orfs = nlohmann::json::parse(json.out)["orfs"];
    ASSERT_EQ(orfs.size(), 3u);
    // With table 11 the same three frames come back, and the last one is checked in full.
    const auto& bla = orfs[2];
    EXPECT_EQ(bla["start"], 1626);
    EXPECT_EQ(bla["end"], 2486);
    EXPECT_EQ(bla["strand"], -1);
    EXPECT_EQ(bla["length"], 861);
    const std::string protein = bla["protein"];
    // 861 bases are 287 codons; without the stop codon the protein has 286 letters.
    EXPECT_EQ(protein.size(), 286u);
    EXPECT_EQ(protein.substr(protein.size() - 10), "EIGASLIKHW");
}

TEST_F(CliReadingTest, OrfsAcrossTheOriginAndOnTheOtherStrand) {
    const std::string file = twoFrames();
    const CliRun circle = runCommand({"orfs", file, "--min-codons", "4"});
    ASSERT_EQ(circle.status, 0) << circle.err;
    // On the circle the top-strand frame runs from 35 across the origin to 6; with --linear only
    // the other-strand frame remains, and with the default minimum neither frame is listed.
    EXPECT_EQ(rows(circle.out),
              (std::vector<std::string>{"9\t23\t-1\t15\tMFGP", "35\t6\t+1\t15\tMKPG"}));
    const CliRun line = runCommand({"orfs", file, "--min-codons", "4", "--linear", "--json"});
    ASSERT_EQ(line.status, 0) << line.err;
    EXPECT_EQ(line.out, "{\n  \"orfs\": [\n    {\"start\": 9, \"end\": 23, \"strand\": -1, "
                        "\"length\": 15, \"protein\": \"MFGP\"}\n  ]\n}\n");
    EXPECT_EQ(runCommand({"orfs", file, "--json"}).out, "{\n  \"orfs\": []\n}\n");
}

TEST_F(CliReadingTest, FindListsHitsOfBothStrandsAcrossTheOrigin) {
    const CliRun primer = runCommand({"find", puc19(), "GTAAAACGACGGCCAGT"});
    ASSERT_EQ(primer.status, 0) << primer.err;
    // The text output writes the strand as +1, while the JSON output below writes it as 1.
    EXPECT_EQ(primer.out, "start\tend\tstrand\tbases\tmismatches\n"
                          "379\t395\t+1\tgtaaaacgacggccagt\t0\n");

    // CCC at the circle's end, GGGTAA at its start; the other strand reads CCCGGGTTT there.
    const CliRun origin =
        runCommand({"find", twoFrames(), "CCCGGGTWA", "--mismatches", "1", "--json"});
    ASSERT_EQ(origin.status, 0) << origin.err;
    // W (A or T) takes the eighth letter of CCCGGGTTT, so the other-strand hit over 38..3 has only
    // its last letter as a mismatch, while the top-strand hit over 41..6 matches exactly.
    EXPECT_EQ(origin.out, "{\n  \"matches\": [\n"
                          "    {\"start\": 38, \"end\": 3, \"strand\": -1, \"bases\": "
                          "\"CCCGGGTTT\", \"mismatches\": 1},\n"
                          "    {\"start\": 41, \"end\": 6, \"strand\": 1, \"bases\": "
                          "\"CCCGGGTAA\", \"mismatches\": 0}\n  ]\n}\n");
    const CliRun reverse = runCommand({"find", twoFrames(), "ATGTTTGGG", "--linear"});
    // Bases 15..23 read CCCAAACAT, so the pattern matches there only on the other strand.
    EXPECT_EQ(rows(reverse.out), (std::vector<std::string>{"15\t23\t-1\tATGTTTGGG\t0"}));
    // Read as linear, the only exact hit, which crosses the origin, is gone.
    EXPECT_EQ(runCommand({"find", twoFrames(), "CCCGGGTAA", "--linear", "--json"}).out,
              "{\n  \"matches\": []\n}\n");
}

TEST_F(CliReadingTest, ALinearRecordHasNoFrameNorHitAcrossItsEnds) {
    // The bases of twoFrames() in a record whose LOCUS line says linear.
    const std::string record =
        "LOCUS       twoframes                 43 bp    DNA     %s SYN 01-JAN-2000\n"
        "ORIGIN\n        1 gggtaacctc agggcccaaa catccagtcc agctatgaaa ccc\n//\n";
    const auto withTopology = [&record](const char* topology) {
        std::string text = record;
        // Both topology words are eight characters wide ("linear" padded with two spaces), so the
        // LOCUS columns keep their places.
        text.replace(text.find("%s"), 2, topology);
        return text;
    };
    const std::string linear = writeFile("linear.gb", withTopology("linear  "));
    const std::string circular = writeFile("circular.gb", withTopology("circular"));
    const std::vector<std::string> minus = {"9\t23\t-1\t15\tMFGP"};
    // A record marked linear behaves like --linear, with only the other-strand frame and no hit
    // across its ends; marked circular, it gives both frames and the hit across the origin.
    EXPECT_EQ(rows(runCommand({"orfs", linear, "--min-codons", "4"}).out), minus);
    EXPECT_EQ(rows(runCommand({"find", linear, "CCCGGGTAA"}).out), std::vector<std::string>{});
    EXPECT_EQ(rows(runCommand({"orfs", circular, "--min-codons", "4", "--linear"}).out), minus);
    EXPECT_EQ(rows(runCommand({"orfs", circular, "--min-codons", "4"}).out).size(), 2u);
    EXPECT_EQ(rows(runCommand({"find", circular, "CCCGGGTAA"}).out).size(), 1u);
}

TEST_F(CliReadingTest, RefusesPatternsCountsAndTablesItCannotTake) {
    const std::string file = twoFrames();
    struct Case {
        std::vector<std::string> args;
        const char* complaint;
    };
    const Case cases[] = {
        {{"find", file, "GAJTC"}, "'J' in the pattern is no IUPAC nucleotide code"},
        {{"find", file, "GAATTC", "--mismatches", "6"},
         "6 mismatches are not fewer than the 6 letters of the pattern"},
        {{"find", file, "GAATTC", "--mismatches", "-1"},
         "--mismatches needs a whole number from 0"},
        {{"find", file, "GAATTC", "--mismatches", "two"},
         "--mismatches needs a whole number from 0"},
        {{"orfs", file, "--table", "2"}, "--table 2: genetic code 1 or 11 only"},
        {{"orfs", file, "--table", "011"}, "--table 011: genetic code 1 or 11 only"},
        {{"orfs", file, "--min-codons", "0"}, "--min-codons needs a whole number from 1"},
    };
    // Each refusal exits 1 with the complaint as the first error line and a usage line for the
    // same command after it, and prints nothing on stdout. --table 011 is refused though it reads
    // as 11, and --mismatches must stay below the number of letters in the pattern.
    for (const Case& c : cases) {
        const CliRun run = runCommand(c.args);
        EXPECT_EQ(run.status, 1) << c.complaint;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                  std::string("orbicle-cli: ") + c.complaint);
        EXPECT_NE(run.err.find("orbicle-cli: usage: " + c.args[0] + " FILE"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // A missing pattern and an unknown option are usage errors as well, while a missing input file
    // exits 2.
    EXPECT_EQ(runCommand({"find", file}).status, 1);
    EXPECT_EQ(runCommand({"orfs", file, "--frames"}).status, 1);
    EXPECT_EQ(runCommand({"orfs", path("missing.fa")}).status, 2);
    EXPECT_EQ(runCommand({"find", path("missing.fa"), "GAATTC"}).status, 2);
}

TEST_F(CliReadingTest, RenderAndMapDrawTheFramesAndTheGcPlotWhenAsked) {
    const auto svgOf = [](const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Counts overlapping occurrences too, since each search restarts one character after the last
    // hit.
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // The colours of the top strand's frames, the other strand's and the GC plot's richer part.
    const std::string forward = "#1b6e3a", reverse = "#8e2c7a", richer = "#2e5ea8";
    const std::string plain = path("plain.svg"), tracks = path("tracks.svg");
    ASSERT_EQ(runCommand({"map", puc19(), "-o", plain, "--no-sites"}).status, 0);
    const CliRun run =
        runCommand({"map", puc19(), "--orfs", "-o", tracks, "--gc", "100", "--no-sites"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Without --orfs and --gc the plain map contains neither the top-strand frame colour nor the
    // GC colour.
    EXPECT_EQ(count(svgOf(plain), forward) + count(svgOf(plain), richer), 0u);
    EXPECT_GT(count(svgOf(tracks), forward), 0u);
    EXPECT_GT(count(svgOf(tracks), reverse), count(svgOf(tracks), forward));
    EXPECT_GT(count(svgOf(tracks), richer), 0u);

    // --gc without a number takes the window from the length; a window below 1 is refused.
    const std::string plasmid = path("puc19.pls");
    ASSERT_EQ(runCommand({"import", puc19(), "-o", plasmid}).status, 0);
    // No window is given here, since -o follows --gc.
    EXPECT_EQ(runCommand({"render", plasmid, "--gc", "-o", path("gc.png")}).status, 0);
    for (const char* window : {"0", "-5"}) {
        const CliRun refused =
            runCommand({"render", plasmid, "-o", path("no.png"), "--gc", window});
        EXPECT_EQ(refused.status, 1) << window;
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
                  "orbicle-cli: --gc needs a window of a whole number from 1");
    }
}

TEST_F(CliReadingTest, InfoGivesGcContent) {
    const std::string plasmid = path("puc19.pls");
    ASSERT_EQ(runCommand({"import", puc19(), "-o", plasmid}).status, 0);
    const CliRun info = runCommand({"info", plasmid});
    ASSERT_EQ(info.status, 0) << info.err;
    // 1360 of 2686 bases is 50.63 %, shown to one decimal as 50.6.
    EXPECT_NE(info.out.find("\n  GC:       50.6 % (1360 of 2686 bases)\n"), std::string::npos)
        << info.out;
}
