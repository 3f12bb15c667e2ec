// orbicle-cli render: plasmid files to PNG, SVG and PDF.
#include "cli_test_support.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orbicle::cli {
namespace {

using test::CliRun;

CliRun render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    return test::runCommand(args);
}

class CommandRender : public test::CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        PlasmidManager plasmid;
        plasmid.initBlank("pDemo", 3000, false);
        auto arc = std::make_unique<ArcObject>(StyleText("bla"), 100, 800, kArrowClockwise);
        plasmid.appendStored(std::move(arc));
        input_ = writePlasmid("demo.pls", plasmid);
    }

    std::string input_;
};

TEST_F(CommandRender, WritesAPngOfTheDefaultSize) {
    const std::string output = path("map.png");
    const CliRun run = render({input_, "-o", output});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage image(QString::fromStdString(output));
    EXPECT_EQ(image.size(), QSize(640, 480));
}

TEST_F(CommandRender, SizeOptionAndJsonReport) {
    const std::string output = path("map.svg");
    const CliRun run = render({input_, "-o", output, "--size", "300x200", "--json"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["format"], "svg");
    EXPECT_EQ(report["width"], 300);
    EXPECT_EQ(report["height"], 200);
    // What was drawn, in pixels of the picture: inside it and centred.
    const auto extent = report["extent"];
    EXPECT_GE(int(extent[0]), 0);
    EXPECT_GE(int(extent[1]), 0);
    EXPECT_LE(int(extent[2]), 300);
    EXPECT_LE(int(extent[3]), 200);
    EXPECT_NEAR(int(extent[0]) + int(extent[2]), 300, 30);
    EXPECT_NEAR(int(extent[1]) + int(extent[3]), 200, 30);
    QFile file(QString::fromStdString(output));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));
}

TEST_F(CommandRender, StandardLayoutUnlessClassicIsAsked) {
    const std::string standard = path("standard.png");
    const std::string classic = path("classic.png");
    const CliRun first = render({input_, "-o", standard, "--json"});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    EXPECT_EQ(nlohmann::json::parse(first.out)["layout"], "standard");
    const CliRun second = render({input_, "-o", classic, "--layout", "classic", "--json"});
    ASSERT_EQ(second.status, kExitOk) << second.err;
    EXPECT_EQ(nlohmann::json::parse(second.out)["layout"], "classic");
    // Both pictures centre their map; the classic one draws the stored geometry.
    const auto extentOf = [](const CliRun& run) {
        return nlohmann::json::parse(run.out)["extent"];
    };
    for (const CliRun* run : {&first, &second}) {
        const auto extent = extentOf(*run);
        EXPECT_NEAR(int(extent[1]) + int(extent[3]), 480, 12) << run->out;
    }
    const QImage a(QString::fromStdString(standard));
    const QImage b(QString::fromStdString(classic));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a, b);
    const auto whiteColumn = [](const QImage& image, int x) {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        return true;
    };
    EXPECT_TRUE(whiteColumn(a, 2)) << "the standard map keeps a margin";
}

TEST_F(CommandRender, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {input_},
        {input_, "-o", path("map.gif")},
        {input_, "-o", path("map")},
        {input_, "-o", path("map.png"), "--size", "640"},
        {input_, "-o", path("map.png"), "--size", "0x100"},
        {input_, "-o", path("map.png"), "--size", "100x9000"},
        {input_, "-o", path("map.png"), "--size", "axb"},
        {input_, "-o", path("map.png"), "--zoom", "2"},
        {input_, "-o", path("map.png"), "--layout", "fancy"},
        {input_, input_, "-o", path("map.png")},
        {"-o", path("map.png")},
    };
    for (const auto& args : cases) {
        const CliRun run = render(args);
        EXPECT_EQ(run.status, kExitUsage) << args.back();
        EXPECT_EQ(run.err.rfind("orbicle-cli: ", 0), 0u) << run.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("map.png"))));
}

TEST_F(CommandRender, BadInputAndUnwritableOutput) {
    const std::string garbage = writeFile("garbage.pls", "not a plasmid");
    struct Case {
        std::string input;
        std::string output;
        std::string blamed;
    };
    const Case cases[] = {
        {path("missing.pls"), path("a.png"), path("missing.pls")},
        {garbage, path("b.png"), garbage},
        {input_, path("no-such-dir/c.png"), path("no-such-dir/c.png")},
    };
    for (const Case& c : cases) {
        const CliRun run = render({c.input, "-o", c.output});
        EXPECT_EQ(run.status, kExitBadInput) << c.blamed;
        EXPECT_EQ(run.err.rfind("orbicle-cli: " + c.blamed + ": ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(c.output)));
    }
}

} // namespace
} // namespace orbicle::cli
