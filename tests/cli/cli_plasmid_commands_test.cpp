/*
 * Checks the plasmid-file subcommands by running the command-line entry point and reading its exit
 * status, standard output and error text. The shown cases use status 0 for success, 1 for usage
 * mistakes and 2 for files that cannot be read or values that are refused. Each case writes into
 * the per-test directory path() gives, and several check that a failed command leaves no output
 * file.
 */
#include "cli_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orbicle::cli;
using namespace orbicle::test;

namespace {

// Adds nothing to CliTest; it only groups these cases under their own name.
class CliPlasmidTest : public CliTest {};

} // namespace

// A new circular plasmid holds two text objects, the title and a length label, no sequence, and
// the default radius. A roundtrip of it must write the same bytes it read.
TEST_F(CliPlasmidTest, NewThenDumpShowsTheTitleObjects) {
    const std::string file = path("a.pls");
    ASSERT_EQ(runCommand({"new", "-o", file, "--length", "5000", "--title", "pTest"}).status, 0);
    const CliRun dump = runCommand({"dump", file, "--json"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["version"], 5);
    EXPECT_EQ(json["length"], 5000);
    EXPECT_EQ(json["linear"], false);
    ASSERT_EQ(json["objects"].size(), 2u);
    EXPECT_EQ(json["objects"][0]["class"], "TextObject");
    EXPECT_EQ(json["objects"][0]["text"], "pTest");
    EXPECT_EQ(json["objects"][1]["text"], "5000 bp");
    EXPECT_EQ(json["objects"][1]["font"]["faceName"], "Arial");
    EXPECT_TRUE(json["sequence"].is_null());
    EXPECT_EQ(json["options"]["radius"], 1728);

    const std::string copy = path("b.pls");
    ASSERT_EQ(runCommand({"roundtrip", file, "-o", copy}).status, 0);
    EXPECT_EQ(readBytes(copy), readBytes(file));

    const CliRun info = runCommand({"info", file});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("5000 bp"), std::string::npos);
}

// Lengths are accepted from 20 to 60000 inclusive, so 19 and 60001 fail on either side. A
// non-numeric length gives the same range message. A refused length must leave no file behind.
TEST_F(CliPlasmidTest, NewRefusesLengthsOutsideTheRange) {
    struct Case {
        const char* length;
        int status;
    };
    const Case cases[] = {{"19", 2}, {"20", 0}, {"60000", 0}, {"60001", 2}, {"12x", 2}};
    for (const Case& c : cases) {
        const std::string file = path(std::string("n") + c.length + ".pls");
        const CliRun result = runCommand({"new", "-o", file, "--length", c.length, "--linear"});
        EXPECT_EQ(result.status, c.status) << c.length;
        EXPECT_EQ(std::filesystem::exists(file), c.status == 0) << c.length;
        if (c.status != 0) {
            EXPECT_EQ(result.err,
                      "orbicle-cli: " + file + ": Value is not in the range 20 to 60000.\n");
        }
    }
}

// No command, an unknown command or a missing required argument is a usage error (1). A file that
// is not a plasmid fails with 2 and one error line that begins with the file name.
TEST_F(CliPlasmidTest, UsageAndUnreadableFiles) {
    EXPECT_EQ(runCommand({}).status, 1);
    EXPECT_EQ(runCommand({"frobnicate"}).status, 1);
    EXPECT_EQ(runCommand({"new", "--length", "100"}).status, 1) << "no output file";
    EXPECT_EQ(runCommand({"dump"}).status, 1);

    const std::string garbage = path("garbage.pls");
    std::ofstream(garbage) << "not a plasmid";
    const CliRun dump = runCommand({"dump", garbage, "--json"});
    EXPECT_EQ(dump.status, 2);
    EXPECT_EQ(dump.err.rfind("orbicle-cli: " + garbage + ": ", 0), 0u) << dump.err;
    EXPECT_EQ(std::count(dump.err.begin(), dump.err.end(), '\n'), 1);
    EXPECT_EQ(runCommand({"info", path("missing.pls")}).status, 2);
    EXPECT_EQ(runCommand({"roundtrip", garbage, "-o", path("out.pls")}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(path("out.pls")));
}

// The last 200 bytes of an imported plasmid are cut off, so the reason names the offset where the
// data stops. For a 3000-byte file, cutAt is 2800. Every reading command refuses the cut file with
// exactly that reason, while --salvage reads it with a warning that begins with the same reason
// and says what is dropped.
TEST_F(CliPlasmidTest, ACutPlasmidFileIsRefusedAndReadOnlyWhenSalvaged) {
    const std::string whole = path("whole.pls");
    ASSERT_EQ(runCommand({"import", dataPath("sequences/genbank/pUC19.gb"), "-o", whole}).status,
              0);
    const std::string bytes = readBytes(whole);
    const std::size_t cutAt = bytes.size() - 200;
    const std::string cut = writeFile("cut.pls", bytes.substr(0, cutAt));
    const std::string reason =
        "the feature strands and qualifiers are cut short at byte " + std::to_string(cutAt);
    for (const char* command : {"info", "digest", "roundtrip"}) {
        std::vector<std::string> args = {command, cut};
        if (std::string(command) == "roundtrip")
            args.insert(args.end(), {"-o", path("again.pls")});
        const CliRun refused = runCommand(args);
        EXPECT_EQ(refused.status, 2) << command;
        EXPECT_EQ(refused.err, "orbicle-cli: " + cut + ": " + reason + "\n") << command;
    }
    EXPECT_FALSE(std::filesystem::exists(path("again.pls")));
    const CliRun salvaged = runCommand({"info", cut, "--salvage"});
    EXPECT_EQ(salvaged.status, 0);
    EXPECT_EQ(salvaged.err.rfind("orbicle-cli: " + cut + ": warning: salvaged: " + reason, 0), 0u)
        << salvaged.err;
    EXPECT_NE(salvaged.err.find(" are dropped\n"), std::string::npos) << salvaged.err;
}
