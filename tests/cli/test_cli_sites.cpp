#include "cli/cli_command.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orbicle::cli {
namespace {

namespace fs = std::filesystem;

std::string enzymeData(const std::string& name) {
    return std::string(ORBICLE_TEST_DATA) + "/enzymes/" + name;
}

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

CliRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliStreams io{out, err};
    CliRun r;
    r.status = runCli(args, io);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// The bases after ORIGIN in a GenBank file.
std::string genbankBases(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::string bases;
    for (std::size_t i = s.find("\nORIGIN"); i < s.find("//", s.find("\nORIGIN")); ++i)
        if (std::isalpha(static_cast<unsigned char>(s[i])))
            bases += s[i];
    return bases.substr(std::string("ORIGIN").size());
}

class CliSites : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("orbicle_cli_sites_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string writeText(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    std::string plasmidFile(const std::string& name, const std::string& bases) const {
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases = bases;
        plasmid.SetSequence(std::move(sequence), false);
        std::string error;
        EXPECT_TRUE(WritePlasmidFile(path(name), plasmid, error)) << error;
        return path(name);
    }

    std::string enzymeFileFrom(const std::string& importText) const {
        const std::string text = writeText("custom.txt", importText);
        const CliRun r = run({"enzymes", "import", text, "-o", path("custom.ENZ")});
        EXPECT_EQ(r.status, 0) << r.err;
        return path("custom.ENZ");
    }

    std::string enzymeFile(const std::string& text) const {
        const CliRun r = run({"enzymes", "import", enzymeData(text), "-o", path(text + ".ENZ")});
        EXPECT_EQ(r.status, 0) << r.err;
        return path(text + ".ENZ");
    }

    fs::path dir_;
};

TEST_F(CliSites, ImportAndListEnzymes) {
    const std::string file = enzymeFile("small.txt");
    const CliRun list = run({"enzymes", "list", file, "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto json = nlohmann::json::parse(list.out);
    ASSERT_EQ(json["enzymes"].size(), 10u);
    EXPECT_EQ(json["enzymes"][0], (nlohmann::json{{"index", 0},
                                                  {"name", "BamHI"},
                                                  {"pattern", "G^GATCC"},
                                                  {"siteLength", 6},
                                                  {"userDefined", false},
                                                  {"twinIndex", -1}}));
    const CliRun text = run({"enzymes", "list", file});
    EXPECT_NE(text.out.find("    1  EcoRI       G^AATTC"), std::string::npos) << text.out;

    const std::string rebase = enzymeFile("rebase-commercial.txt");
    const auto all = nlohmann::json::parse(run({"enzymes", "list", rebase, "--json"}).out);
    std::vector<std::string> bsaI;
    bool anyTwin = false;
    for (const auto& e : all["enzymes"]) {
        if (e["name"] == "BsaI")
            bsaI.push_back(e["pattern"]);
        anyTwin = anyTwin || e["twinIndex"].get<int>() >= 0;
    }
    EXPECT_EQ(bsaI, (std::vector<std::string>{"GGTCTCN^", "^NNNNNGAGACC"}));
    EXPECT_TRUE(anyTwin);
}

TEST_F(CliSites, EnzymeFileErrors) {
    CliRun r = run({"enzymes", "import", path("missing.txt"), "-o", path("x.ENZ")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("orbicle-cli: " + path("missing.txt") + ": ", 0), 0u) << r.err;
    r = run({"enzymes", "import", writeText("bad.txt", "3 EcoRI G!AATTC"), "-o", path("x.ENZ")});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(path("x.ENZ")));
    EXPECT_EQ(run({"enzymes", "import", enzymeData("small.txt")}).status, 1);
    EXPECT_EQ(run({"enzymes", "frobnicate"}).status, 1);

    // A truncated file lists the entries before the cut, then reports the damage.
    std::ifstream whole(enzymeFile("small.txt"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    r = run({"enzymes", "list", writeText("cut.ENZ", bytes.substr(0, 80)), "--json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(nlohmann::json::parse(r.out)["enzymes"].size(), 2u);
    EXPECT_NE(r.err.find("cut.ENZ: enzyme file ends in record 3 of 10"), std::string::npos)
        << r.err;
    EXPECT_EQ(run({"enzymes", "list", path("missing.ENZ")}).status, 2);
}

TEST_F(CliSites, SitesOfPuc19) {
    const std::string plasmid = plasmidFile("pUC19.pls", genbankBases(enzymeData("pUC19.gb")));
    const CliRun r = run({"sites", plasmid, "--enzymes", enzymeFile("small.txt"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["length"], 2686);
    std::map<std::string, int> cuts;
    for (const auto& e : json["enzymes"])
        cuts[e["name"]] = e["cuts"];
    EXPECT_EQ(cuts, (std::map<std::string, int>{{"BamHI", 1},
                                                {"EcoRI", 1},
                                                {"EcoRV", 0},
                                                {"HindIII", 1},
                                                {"KpnI", 1},
                                                {"NotI", 0},
                                                {"PstI", 1},
                                                {"SalI", 1},
                                                {"SmaI", 1},
                                                {"XbaI", 1}}));
    ASSERT_EQ(json["matches"].size(), 8u);
    EXPECT_EQ(json["enzymes"][1]["name"], "EcoRI");
    EXPECT_EQ(json["enzymes"][1]["site"], "GAATTC");
    EXPECT_EQ(json["enzymes"][1]["cutOffset"], 1);
    EXPECT_EQ(json["matches"][0],
              (nlohmann::json{{"enzymeIndex", 1}, {"sitePosition", 395}, {"cutPosition", 396}}));
    int previous = -1;
    for (const auto& m : json["matches"]) {
        EXPECT_GE(m["sitePosition"].get<int>(), previous);
        previous = m["sitePosition"];
    }

    const CliRun text = run({"sites", plasmid, "--enzymes", enzymeFile("small.txt")});
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("2686 bp, 10 enzymes, 8 matches"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("          1  EcoRI                395          396"),
              std::string::npos)
        << text.out;
}

TEST_F(CliSites, SitesOfSequenceFiles) {
    const std::string enzymes = enzymeFile("small.txt");
    struct Case {
        const char* file;
        std::int64_t length;
        int ecoRISite;
    };
    // pBR322's EcoRI site runs across the origin.
    for (const Case& c : {Case{"pUC19.gb", 2686, 395}, Case{"pBR322.gb", 4361, 4358}}) {
        SCOPED_TRACE(c.file);
        const CliRun r = run({"sites", enzymeData(c.file), "--enzymes", enzymes, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["length"], c.length);
        std::vector<int> ecoRI;
        for (const auto& m : json["matches"])
            if (m["enzymeIndex"] == 1)
                ecoRI.push_back(m["sitePosition"]);
        EXPECT_EQ(ecoRI, std::vector<int>{c.ecoRISite});
    }
    const CliRun fasta = run({"sites", enzymeData("NC_005816.fna"), "--enzymes", enzymes});
    EXPECT_EQ(fasta.status, 0) << fasta.err;
    EXPECT_NE(fasta.out.find("9609 bp"), std::string::npos);
    const CliRun garbage =
        run({"sites", writeText("x.bin", std::string("\x01\x02\x03", 3)), "--enzymes", enzymes});
    EXPECT_EQ(garbage.status, 2);
}

TEST_F(CliSites, SitesErrors) {
    const std::string enzymes = enzymeFile("small.txt");
    EXPECT_EQ(run({"sites"}).status, 1);
    EXPECT_EQ(run({"sites", "a.pls", "--bogus"}).status, 1);
    CliRun r = run({"sites", path("missing.pls"), "--enzymes", enzymes});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("orbicle-cli: " + path("missing.pls") + ": ", 0), 0u);
    ASSERT_EQ(run({"new", "-o", path("blank.pls"), "--length", "3000"}).status, 0);
    r = run({"sites", path("blank.pls"), "--enzymes", enzymes});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("has no sequence"), std::string::npos);
    r = run({"sites", plasmidFile("p.pls", "GAATTC"), "--enzymes", path("missing.ENZ")});
    EXPECT_EQ(r.status, 2);
}

std::vector<std::string> markerLabels(const std::string& file) {
    PlasmidManager plasmid;
    EXPECT_TRUE(ReadPlasmidFile(file, plasmid));
    std::vector<std::string> labels;
    for (const auto& object : plasmid.Objects())
        if (object->Kind() == ObjectKind::Marker)
            labels.push_back(static_cast<const MarkerObject&>(*object).text.text + "@" +
                             std::to_string(static_cast<const MarkerObject&>(*object).position));
    return labels;
}

TEST_F(CliSites, LabelChosenEnzymes) {
    const std::string enzymes = enzymeFile("small.txt");
    const std::string plasmid = plasmidFile("pUC19.pls", genbankBases(enzymeData("pUC19.gb")));
    CliRun r = run({"label", plasmid, "-o", path("named.pls"), "--enzymes", "HindIII,EcoRI",
                    "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(markerLabels(path("named.pls")),
              (std::vector<std::string>{"EcoRI@396", "HindIII@447"}));

    r = run(
        {"label", plasmid, "-o", path("single.pls"), "--cuts", "1-1", "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(markerLabels(path("single.pls")).size(), 8u);
    r = run({"label", plasmid, "-o", path("none.pls"), "--cuts", "2-0", "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(markerLabels(path("none.pls")).empty());

    // Two enzymes that cut at one base pair share a marker.
    const std::string twoAtOne = enzymeFileFrom("2\nEcoRI G!AATTC\nTspX !AATT\n");
    r = run({"label", plasmidFile("two.pls", "CCCGAATTCCCC"), "-o", path("two-out.pls"), "--cuts",
             "1-0", "--enzyme-file", twoAtOne});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(markerLabels(path("two-out.pls")), (std::vector<std::string>{"TspX EcoRI@4"}));
}

TEST_F(CliSites, LabelUsageErrors) {
    const std::string enzymes = enzymeFile("small.txt");
    const std::string plasmid = plasmidFile("p.pls", "CCCGAATTCCCC");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"label", plasmid, "-o", path("o.pls")},
          {"label", plasmid, "-o", path("o.pls"), "--enzymes", "EcoRI", "--cuts", "1-1"},
          {"label", plasmid, "-o", path("o.pls"), "--cuts", "1", "--enzyme-file", enzymes},
          {"label", plasmid, "-o", path("o.pls"), "--cuts", "a-b", "--enzyme-file", enzymes},
          {"label", plasmid, "-o", path("o.pls"), "--enzymes", "Nope", "--enzyme-file", enzymes},
          {"label", plasmid, "--enzymes", "EcoRI", "--enzyme-file", enzymes}}) {
        SCOPED_TRACE(args.size());
        EXPECT_EQ(run(args).status, 1);
    }
    EXPECT_FALSE(fs::exists(path("o.pls")));
}

} // namespace
} // namespace orbicle::cli
