// orbicle-cli render: plasmid files to PNG, SVG and PDF.
#include "cli/cli_command.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orbicle::cli {
namespace {

struct RenderRun {
    int status = 0;
    std::string out;
    std::string err;
};

RenderRun render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    std::ostringstream out, err;
    CliStreams io{out, err};
    RenderRun run;
    run.status = runCli(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

class CommandRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        PlasmidManager plasmid;
        plasmid.InitBlank("pDemo", 3000, false);
        auto arc = std::make_unique<ArcObject>(StyleText("bla"), 100, 800, kArrowClockwise);
        plasmid.AppendStored(std::move(arc));
        const Result written = WritePlasmidFile(input_, plasmid);
        ASSERT_TRUE(written) << written.description();
    }

    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
    std::string input_ = path("demo.pls");
};

TEST_F(CommandRender, WritesAPngOfTheDefaultSize) {
    const std::string output = path("map.png");
    const RenderRun run = render({input_, "-o", output});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage image(QString::fromStdString(output));
    EXPECT_EQ(image.size(), QSize(640, 480));
}

TEST_F(CommandRender, SizeOptionAndJsonReport) {
    const std::string output = path("map.svg");
    const RenderRun run = render({input_, "-o", output, "--size", "300x200", "--json"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["format"], "svg");
    EXPECT_EQ(report["width"], 300);
    EXPECT_EQ(report["height"], 200);
    // At least the default circle of radius 1728 with its 20-unit line, plus the labels.
    const auto extent = report["extent"];
    EXPECT_LE(int(extent[0]), -1748);
    EXPECT_LE(int(extent[1]), -1748);
    EXPECT_GE(int(extent[2]), 1748);
    EXPECT_GE(int(extent[3]), 1748);
    QFile file(QString::fromStdString(output));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));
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
        {input_, input_, "-o", path("map.png")},
        {"-o", path("map.png")},
    };
    for (const auto& args : cases) {
        const RenderRun run = render(args);
        EXPECT_EQ(run.status, kExitUsage) << args.back();
        EXPECT_EQ(run.err.rfind("orbicle-cli: ", 0), 0u) << run.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("map.png"))));
}

TEST_F(CommandRender, BadInputAndUnwritableOutput) {
    const std::string garbage = path("garbage.pls");
    {
        QFile file(QString::fromStdString(garbage));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a plasmid");
    }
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
        const RenderRun run = render({c.input, "-o", c.output});
        EXPECT_EQ(run.status, kExitBadInput) << c.blamed;
        EXPECT_EQ(run.err.rfind("orbicle-cli: " + c.blamed + ": ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(c.output)));
    }
}

} // namespace
} // namespace orbicle::cli
