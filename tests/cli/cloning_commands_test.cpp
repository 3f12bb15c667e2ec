#include "cli_test_support.h"

#include <nlohmann/json.hpp>

namespace orbicle::test {
namespace {

class CloningCommands : public CliTest {
  protected:
    std::string enzymeFile() {
        const CliRun r = runCommand(
            {"enzymes", "import", dataPath("enzymes/small.txt"), "-o", path("small.ENZ")});
        EXPECT_EQ(r.status, 0) << r.err;
        return path("small.ENZ");
    }
    std::string puc19() const { return dataPath("sequences/genbank/pUC19.gb"); }
};

TEST_F(CloningCommands, TmReportsTheMeltingTemperatureUnderTheConditionsGiven) {
    const CliRun r = runCommand({"tm", "GTAAAACGACGGCCAGT", "--na", "50", "--mg", "1.5", "--dntp",
                                 "0.6", "--primer-nm", "250", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(nlohmann::json::parse(r.out)["tm"].get<double>(), 58.7364, 0.001);
    EXPECT_EQ(runCommand({"tm", "ACGTX"}).status, 2);
    EXPECT_EQ(runCommand({"tm", "ACGT", "--mg", "lots"}).status, 1);
}

TEST_F(CloningCommands, PcrWritesTheProductAndRefusesAPrimerThatBindsNowhere) {
    CliRun r = runCommand({"pcr", puc19(), "GTAAAACGACGGCCAGT", "CAGGAAACAGCTATGAC", "-o",
                           path("m13.pls"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["products"][0]["length"], 103);
    r = runCommand({"info", path("m13.pls")});
    EXPECT_NE(r.out.find("103 bp, linear"), std::string::npos) << r.out;

    r = runCommand(
        {"pcr", puc19(), "GTAAAACGACGGCCAGT", "CCCCCCCCCCCCCCCCCCCC", "-o", path("none.pls")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("primer reverse (CCCCCCCCCCCCCCCCCCCC) binds nowhere"), std::string::npos);
    EXPECT_TRUE(readBytes(path("none.pls")).empty());

    // A SnapGene file says its molecule is circular: the product runs across the origin.
    r = runCommand({"pcr", dataPath("sequences/snapgene/pFA-KanMX4.dna"), "AACCTTATGTATCATACACA",
                    "CGACCTGCAGCGTACGAAGC", "-o", path("origin.fa"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["products"][0]["length"], 3941 - 3900 + 40);
}

TEST_F(CloningCommands, ProductsAreWrittenInTheFormatTheOutputsExtensionNames) {
    const struct {
        const char* file;
        const char* start;
        const char* feature;
    } cases[] = {
        {"m13.gb", "LOCUS", "/label=lacZ-alpha (partial)"},
        {"m13.embl", "ID", "FT                   /label=M13 fwd"},
        {"m13.fa", ">", "GTAAAACGACGGCCAGTgaattc"},
    };
    for (const auto& c : cases) {
        const CliRun r = runCommand(
            {"pcr", puc19(), "GTAAAACGACGGCCAGT", "CAGGAAACAGCTATGAC", "-o", path(c.file)});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string written = readBytes(path(c.file));
        EXPECT_EQ(written.rfind(c.start, 0), 0u) << written;
        EXPECT_NE(written.find(c.feature), std::string::npos) << written;
    }
    const std::string copy = writeFile("copy.gb", readBytes(puc19()));
    CliRun r = runCommand({"pcr", copy, "GTAAAACGACGGCCAGT", "CAGGAAACAGCTATGAC", "-o", copy});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(readBytes(copy), readBytes(puc19()));
    r = runCommand({"pcr", puc19(), "GTAAAACGACGGCCAGT", "CAGGAAACAGCTATGAC", "-o", path("p.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("p.txt: the extension names no format (.pls, .gb,"), std::string::npos);
}

TEST_F(CloningCommands, CloneJoinsAnEcoRIHindIIIInsertIntoPuc19) {
    const std::string enzymes = enzymeFile();
    const std::string insert =
        writeFile("insert.fasta", ">ins\nCCGAATTCAAACCCGGGTTTACGTACGTAAGCTTGG\n");
    CliRun r =
        runCommand({"clone", puc19(), "--cut", "EcoRI,HindIII", insert, "--cut", "EcoRI,HindIII",
                    "-o", path("product.pls"), "--enzyme-file", enzymes, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json report = nlohmann::json::parse(r.out);
    // pUC19 loses the 51 bp between its EcoRI and HindIII cuts and gains the 26 between the
    // insert's.
    EXPECT_EQ(report["length"], 2686 - 51 + 26);
    EXPECT_EQ(report["directional"], true);
    r = runCommand({"clone", puc19(), "--cut", "EcoRI,HindIII", insert, "--cut", "EcoRI,BamHI",
                    "-o", path("bad.pls"), "--enzyme-file", enzymes});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("BamHI does not cut ins"), std::string::npos) << r.err;
}

TEST_F(CloningCommands, CloneCutsBothStrandsOfATypeIISSiteWhereTheListSays) {
    const CliRun imported = runCommand(
        {"enzymes", "import", dataPath("enzymes/rebase-commercial.txt"), "-o", path("rebase.ENZ")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // BsmBI sites face into the vector's stuffer and out of the part: the backbone's ends are
    // GCTT and TGCC, the part's too.
    const std::string backbone = "AATGTAGGCGAAATAGTAAACCATTTTACGGAGGATACCAAATTCCTCCTTATTCAGGAC";
    const std::string vector = writeFile(
        "v.fa", ">pGG\nGCTT" + backbone + "TGCCAGAGACGTTTCCTCATGCAATTCAAAACCATGTCCGTCGTCTCA\n");
    const std::string part =
        writeFile("p.fa", ">part\nCCCGTCTCATGCCCTAACCTGAGGTAAACCAGGGCTTAGAGACGGG\n");
    const CliRun r = runCommand({"clone", vector, "--cut", "BsmBI", part, "--cut", "BsmBI", "-o",
                                 path("gg.fa"), "--enzyme-file", path("rebase.ENZ")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string written = readBytes(path("gg.fa"));
    EXPECT_EQ(written.substr(written.find('\n') + 1), "GCTT" + backbone.substr(0, 56) + "\n" +
                                                          backbone.substr(56) +
                                                          "TGCCCTAACCTGAGGTAAACCAGG\n");
}

TEST_F(CloningCommands, GelDrawsTheDigestBesideALadder) {
    const std::string enzymes = enzymeFile();
    ASSERT_EQ(runCommand({"import", puc19(), "-o", path("puc.pls")}).status, 0);
    const CliRun r = runCommand({"gel", path("puc.pls"), "--enzymes", "EcoRI,HindIII",
                                 "--enzyme-file", enzymes, "-o", path("gel.svg"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(readBytes(path("gel.svg")).empty());
    EXPECT_EQ(runCommand({"gel", path("puc.pls"), "--ladder", "2kb", "-o", path("g.png")}).status,
              1);
}

} // namespace
} // namespace orbicle::test
