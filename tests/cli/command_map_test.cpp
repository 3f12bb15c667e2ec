// orbicle-cli map: a sequence file to a labelled map in one process.
#include "cli/qt_application_scope.h"
#include "cli/step_progress.h"
#include "cli_test_support.h"
#include "core/model/plasmid_manager.h"

#include <QImage>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orbicle::cli {
namespace {

using test::CliRun;
using test::runCommand;

class CommandMap : public test::CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        const CliRun imported =
            runCommand({"enzymes", "import", test::dataPath("enzymes/rebase-commercial.txt"), "-o",
                        path("all.ENZ")});
        ASSERT_EQ(imported.status, 0) << imported.err;
    }

    std::string enzymes() const { return path("all.ENZ"); }
    // Labels are measured with Qt's fonts in every step, as in the program.
    QtApplicationScope gui_;
};

TEST_F(CommandMap, OneRunMakesWhatImportLabelAndRenderMake) {
    const std::string genbank = test::dataPath("enzymes/pUC19.gb");
    const CliRun map = runCommand({"map", genbank, "-o", path("map.png"), "--save", path("map.pls"),
                                   "--enzyme-file", enzymes(), "--size", "800x600", "--json"});
    ASSERT_EQ(map.status, 0) << map.err;
    EXPECT_EQ(map.err, "");

    ASSERT_EQ(runCommand({"import", genbank, "-o", path("a.pls")}).status, 0);
    ASSERT_EQ(runCommand({"label", path("a.pls"), "-o", path("b.pls"), "--features", "all"}).status,
              0);
    const CliRun label = runCommand(
        {"label", path("b.pls"), "-o", path("c.pls"), "--cuts", "1-1", "--enzyme-file", enzymes()});
    ASSERT_EQ(label.status, 0) << label.err;
    EXPECT_EQ(test::readBytes(path("map.pls")), test::readBytes(path("c.pls")));
    ASSERT_EQ(
        runCommand({"render", path("c.pls"), "-o", path("c.png"), "--size", "800x600"}).status, 0);
    const QImage drawn(QString::fromStdString(path("map.png")));
    EXPECT_EQ(drawn.size(), QSize(800, 600));
    EXPECT_EQ(drawn, QImage(QString::fromStdString(path("c.png"))));

    const auto report = nlohmann::json::parse(map.out);
    EXPECT_EQ(report["length"], 2686);
    EXPECT_EQ(report["featureLabels"], 9);
    // "99 enzymes chosen, N site markers added"
    std::istringstream said(label.out);
    std::size_t chosen = 0;
    said >> chosen;
    EXPECT_EQ(report["enzymesChosen"], chosen);
    EXPECT_GT(report["siteMarkers"].get<int>(), 0);
    EXPECT_EQ(report["steps"].size(), 6u);
}

TEST_F(CommandMap, PlasmidFilesNamedEnzymesAndNothingLabelled) {
    PlasmidManager plasmid;
    plasmid.initBlank("pBlank", 3000, false);
    const std::string blank = writePlasmid("blank.pls", plasmid);
    const CliRun none = runCommand({"map", blank, "-o", path("blank.svg"), "--no-sites", "--json"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(nlohmann::json::parse(none.out)["siteMarkers"], 0);

    const CliRun named = runCommand({"map", test::dataPath("enzymes/pBR322.gb"), "-o",
                                     path("named.pdf"), "--features", "none", "--enzymes",
                                     "EcoRI,HindIII", "--enzyme-file", enzymes(), "--json"});
    ASSERT_EQ(named.status, 0) << named.err;
    const auto report = nlohmann::json::parse(named.out);
    EXPECT_EQ(report["featureLabels"], 0);
    EXPECT_EQ(report["enzymesChosen"], 2);
    EXPECT_EQ(report["siteMarkers"], 2);
}

TEST_F(CommandMap, RefusesWhatItCannotDo) {
    const std::string genbank = test::dataPath("enzymes/pUC19.gb");
    const std::string out = path("m.png");
    const std::string same = writeFile("same.png", test::readBytes(genbank));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"map", genbank}, 1, "usage: map FILE"},
        {{"map", genbank, "-o", path("m.txt")}, 1, "the output must end in .png, .svg or .pdf"},
        {{"map", genbank, "-o", out, "--size", "9x9"}, 1, "--size must be WxH"},
        {{"map", genbank, "-o", out, "--cuts", "1"}, 1, "--cuts takes MIN-MAX"},
        {{"map", genbank, "-o", out, "--cuts", "1-1", "--enzymes", "EcoRI"}, 1, "usage: map"},
        {{"map", genbank, "-o", out, "--no-sites", "--cuts", "1-1"}, 1, "usage: map"},
        {{"map", genbank, "-o", out, "--entry", "2"}, 2, "no entry 2"},
        {{"map", genbank, "-o", out, "--features", "nonsense", "--no-sites"},
         1,
         "unknown feature key 'nonsense'"},
        {{"map", genbank, "-o", out, "--enzymes", "NoSuchI", "--enzyme-file", enzymes()},
         1,
         "no enzyme named 'NoSuchI'"},
        {{"map", path("missing.gb"), "-o", out}, 2, "missing.gb"},
        {{"map", genbank, "-o", out, "--enzyme-file", path("missing.ENZ")}, 2, "missing.ENZ"},
        {{"map", same, "-o", same}, 2, same},
    };
    for (const Case& c : cases) {
        const CliRun run = runCommand(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.args.back();
    }
}

TEST(StepProgress, AnnouncesOnlyStepsThatOutlastItsPatience) {
    std::ostringstream told;
    {
        StepProgress progress(told, std::chrono::milliseconds(0));
        progress.begin("reading x.gb");
        progress.begin("drawing");
        progress.end();
        EXPECT_EQ(progress.times().size(), 2u);
        EXPECT_EQ(progress.times()[0].what, "reading x.gb");
    }
    const std::string text = told.str();
    EXPECT_EQ(text.rfind("orbicle-cli: reading x.gb ...\norbicle-cli: reading x.gb: done in ", 0),
              0u)
        << text;
    EXPECT_NE(text.find(" s\norbicle-cli: drawing ...\norbicle-cli: drawing: done in "),
              std::string::npos)
        << text;

    std::ostringstream quiet;
    {
        StepProgress progress(quiet, std::chrono::hours(1));
        progress.begin("reading");
        progress.end();
        progress.begin("drawing");
    }
    EXPECT_EQ(quiet.str(), "");
}

} // namespace
} // namespace orbicle::cli
