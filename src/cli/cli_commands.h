/*
 * Declares the entry functions that the command table points at. Each function takes the arguments
 * that follow its command name, with every "--salvage" already removed by runCli, and the output
 * and error streams. Each returns the process exit code. The functions write only through the
 * CliStreams they are given, so a test can run one with string streams.
 */
#pragma once

#include "cli/cli_command.h"

namespace orbicle::cli {

// One function per subcommand; each lives in its own command_<name>.cpp.
int runNew(const std::vector<std::string>& args, CliStreams& io);
int runInfo(const std::vector<std::string>& args, CliStreams& io);
int runDump(const std::vector<std::string>& args, CliStreams& io);
int runRoundtrip(const std::vector<std::string>& args, CliStreams& io);
// The table marks detect, read, genbank and tm as withoutQt, so runsWithoutQt answers true for
// these commands.
int runDetect(const std::vector<std::string>& args, CliStreams& io);
int runRead(const std::vector<std::string>& args, CliStreams& io);
int runGenBank(const std::vector<std::string>& args, CliStreams& io);
int runImport(const std::vector<std::string>& args, CliStreams& io);
int runConvert(const std::vector<std::string>& args, CliStreams& io);
int runEdit(const std::vector<std::string>& args, CliStreams& io);
int runRender(const std::vector<std::string>& args, CliStreams& io);
int runExport(const std::vector<std::string>& args, CliStreams& io);
int runDigest(const std::vector<std::string>& args, CliStreams& io);
int runListing(const std::vector<std::string>& args, CliStreams& io);
int runPrint(const std::vector<std::string>& args, CliStreams& io);
int runMap(const std::vector<std::string>& args, CliStreams& io);
/// `label IN.pls -o OUT.pls --features all|KEY[,KEY...]`: features become arcs and markers.
int runLabelFeatures(const std::vector<std::string>& args, CliStreams& io);
int runEnzymes(const std::vector<std::string>& args, CliStreams& io);
int runSites(const std::vector<std::string>& args, CliStreams& io);
// runLabel's usage line also covers the --features form. runLabelFeatures, declared above, has no
// entry of its own in the command table, so no command name dispatches to it directly.
int runLabel(const std::vector<std::string>& args, CliStreams& io);
int runOrfs(const std::vector<std::string>& args, CliStreams& io);
int runFind(const std::vector<std::string>& args, CliStreams& io);
int runGel(const std::vector<std::string>& args, CliStreams& io);
int runPcr(const std::vector<std::string>& args, CliStreams& io);
int runClone(const std::vector<std::string>& args, CliStreams& io);
int runAssemble(const std::vector<std::string>& args, CliStreams& io);
int runTm(const std::vector<std::string>& args, CliStreams& io);

} // namespace orbicle::cli
