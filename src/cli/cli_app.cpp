/*
 * Dispatches orbicle-cli arguments. The first argument picks a command from allCommands by exact
 * name, and the remaining arguments go to that command. An empty list or an unknown name prints
 * the usage list on the error stream, while help prints it on the output stream. runsWithoutQt
 * consults the same table, so a caller can find out before runCli whether the command needs Qt.
 */
#include "cli/cli_command.h"
#include "cli/plasmid_loading.h"

#include <algorithm>
#include <ostream>

namespace orbicle::cli {

namespace {

void printUsage(std::ostream& os) {
    os << "usage: orbicle-cli <command> [arguments]\n\ncommands:\n";
    for (const CliCommand& command : allCommands())
        os << "  " << command.usage << '\n';
}

} // namespace

bool runsWithoutQt(const std::vector<std::string>& args) {
    for (const CliCommand& command : allCommands())
        if (!args.empty() && args[0] == command.name)
            return command.withoutQt;
    // An empty argument list or an unknown name gives false.
    return false;
}

int runCli(const std::vector<std::string>& args, CliStreams& io) {
    if (args.empty()) {
        printUsage(io.err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(io.out);
        return kExitOk;
    }
    for (const CliCommand& command : allCommands()) {
        if (args[0] != command.name)
            continue;
        std::vector<std::string> commandArgs(args.begin() + 1, args.end());
        // Every "--salvage", wherever it stands, is removed before the command sees its arguments.
        // The SalvageScope lives until command.run returns, so the whole run happens inside it.
        const auto salvage = std::remove(commandArgs.begin(), commandArgs.end(), "--salvage");
        const SalvageScope scope(salvage != commandArgs.end());
        commandArgs.erase(salvage, commandArgs.end());
        return command.run(commandArgs, io);
    }
    io.err << "orbicle-cli: unknown command '" << args[0] << "'\n";
    printUsage(io.err);
    return kExitUsage;
}

} // namespace orbicle::cli
