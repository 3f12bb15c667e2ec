// orbicle-cli export: plasmid maps to GIF, PCX, TIFF and placeable metafiles.
#include "cli_test_support.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orbicle::cli {
namespace {

using test::CliRun;
using test::readBytes;

CliRun exportMap(std::vector<std::string> args) {
    args.insert(args.begin(), "export");
    return test::runCommand(args);
}

unsigned u16At(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

class CommandExport : public test::CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        PlasmidManager plasmid;
        plasmid.initBlank("pDemo", 3000, false);
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), 250);
        marker->bounds = {2100, -150, 3300, 150};
        marker->sitePoint = {1728, 0};
        marker->elbowPoint = {1728, 0};
        marker->labelPoint = {2016, 0};
        plasmid.appendStored(std::move(marker));
        input_ = writePlasmid("demo.pls", plasmid);
    }

    std::string input_;
};

TEST_F(CommandExport, WritesEachFormatAtTheChosenSize) {
    const std::string gif = path("map.gif"), pcx = path("map.PCX"), tif = path("map.tif"),
                      wmf = path("map.wmf");
    ASSERT_EQ(exportMap({input_, "-o", gif}).status, kExitOk);
    const CliRun sized = exportMap({input_, "-o", pcx, "--size", "300x200"});
    ASSERT_EQ(sized.status, kExitOk) << sized.err;
    ASSERT_EQ(exportMap({input_, "-o", tif, "--size", "1024x768"}).status, kExitOk);
    const CliRun vector = exportMap({input_, "-o", wmf, "--json"});
    ASSERT_EQ(vector.status, kExitOk) << vector.err;
    EXPECT_NE(vector.out.find("\"format\": \"wmf\""), std::string::npos);

    const std::string gifBytes = readBytes(gif);
    EXPECT_EQ(gifBytes.substr(0, 6), "GIF89a");
    EXPECT_EQ(u16At(gifBytes, 6), 640u);
    EXPECT_EQ(u16At(gifBytes, 8), 480u);
    const std::string pcxBytes = readBytes(pcx);
    EXPECT_EQ(pcxBytes[0], 10);
    EXPECT_EQ(u16At(pcxBytes, 8), 299u);
    EXPECT_EQ(u16At(pcxBytes, 10), 199u);
    EXPECT_EQ(readBytes(tif).substr(0, 4), std::string("II*\0", 4));
    EXPECT_EQ(readBytes(wmf).substr(0, 4), "\xD7\xCD\xC6\x9A");
}

TEST_F(CommandExport, SizeOutOfRangeIsRefused) {
    struct Case {
        const char* size;
        const char* message;
    };
    for (const Case& c : {Case{"99x480", "Value is not in the range 100 to 1024."},
                          Case{"1025x480", "Value is not in the range 100 to 1024."},
                          Case{"640x99", "Value is not in the range 100 to 768."},
                          Case{"640x769", "Value is not in the range 100 to 768."},
                          Case{"99999999999x480", "Value is not in the range 100 to 1024."}}) {
        const std::string out = path("map.gif");
        const CliRun run = exportMap({input_, "-o", out, "--size", c.size});
        EXPECT_EQ(run.status, kExitBadInput) << c.size;
        EXPECT_EQ(run.err, "orbicle-cli: " + out + ": " + c.message + "\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(CommandExport, UnwritableFileLeavesNothingBehind) {
    const std::string out = path("missing/map.tif");
    const CliRun run = exportMap({input_, "-o", out});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, "orbicle-cli: " + out + ": No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CommandExport, UsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{input_, "-o", path("map.png")},
          std::vector<std::string>{input_, "-o", path("map.gif"), "--size", "640"},
          std::vector<std::string>{input_, "-o", path("map.gif"), "--size", "axb"},
          std::vector<std::string>{input_},
          std::vector<std::string>{input_, "-o", path("map.gif"), "--colour"}}) {
        const CliRun run = exportMap(args);
        EXPECT_EQ(run.status, kExitUsage) << args.back();
        EXPECT_FALSE(run.err.empty());
    }
    const CliRun missing = exportMap({path("nothing.pls"), "-o", path("map.gif")});
    EXPECT_EQ(missing.status, kExitBadInput);
}

} // namespace
} // namespace orbicle::cli
