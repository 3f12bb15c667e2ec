// The helpers every subcommand shares: usage lines from the command table, sizes.
#include "cli/cli_args.h"
#include "cli_test_support.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orbicle::cli {
namespace {

TEST(CliUsage, EveryCommandPrintsItsLineFromTheTable) {
    for (const CliCommand& command : allCommands()) {
        const std::string_view name = command.name;
        // render, export and print still print usage lines of their own.
        if (name == "render" || name == "export" || name == "print")
            continue;
        const test::CliRun run = test::runCommand({command.name});
        EXPECT_EQ(run.status, kExitUsage) << name;
        const std::string line = "orbicle-cli: usage: " + std::string(command.usage) + "\n";
        // edit lists its operations after the line.
        if (name == "edit")
            EXPECT_EQ(run.err.rfind(line, 0), 0u) << run.err;
        else
            EXPECT_EQ(run.err, line) << name;
    }
}

TEST(CliSizes, WidthAndHeightAreTwoWholeNumbers) {
    using Size = std::pair<std::int64_t, std::int64_t>;
    struct Case {
        const char* text;
        std::optional<Size> size;
    };
    const Case cases[] = {
        {"640x480", Size{640, 480}}, {"1X2", Size{1, 2}},    {"-1x99999999", Size{-1, 99999999}},
        {"+3x4", Size{3, 4}},        {"640", std::nullopt},  {"axb", std::nullopt},
        {"640x", std::nullopt},      {"x480", std::nullopt}, {"6 x 4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseWidthHeight(c.text), c.size) << c.text;
}

} // namespace
} // namespace orbicle::cli
