#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle::cli {

/// Exit codes of orbicle-cli.
enum ExitCode : int { kExitOk = 0, kExitUsage = 1, kExitBadInput = 2 };

/// Where a subcommand writes, so tests can run it without a process.
struct CliStreams {
    std::ostream& out;
    std::ostream& err;
};

/// One subcommand: its name, a usage line and the function that runs it.
struct CliCommand {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args, CliStreams& io);
    /// The command reads sequence files only (no fonts, no painting), so the program spares
    /// itself the start of Qt.
    bool withoutQt = false;
};

/// Whether the command named by the first argument runs without a Qt application.
bool runsWithoutQt(const std::vector<std::string>& args);

/// Every subcommand, in the order `orbicle-cli --help` lists them.
const std::vector<CliCommand>& allCommands();

/// The usage line of the subcommand `name` from the command table; empty for no such command.
std::string_view commandUsage(std::string_view name);

/// Runs orbicle-cli with the arguments after the program name.
int runCli(const std::vector<std::string>& args, CliStreams& io);

} // namespace orbicle::cli
