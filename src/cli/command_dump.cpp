#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "cli/plasmid_loading.h"

#include <ostream>

namespace orbicle::cli {

int runDump(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json", "--bases"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "dump");
    const std::string& path = args.positional()[0];
    PlasmidManager plasmid;
    const Result read = loadPlasmid(path, plasmid, io.err);
    if (!read)
        return kExitBadInput;
    // JSON is the only dump format; --json is accepted for symmetry with the other commands.
    io.out << plasmidToJson(plasmid, read.fileVersion, args.flag("--bases")).dump(2) << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
