/*
 * Handles "roundtrip": it loads a plasmid file and saves it unchanged to the -o path, returning
 * kExitBadInput when either the load or the save fails.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"

#include <ostream>

namespace orbicle::cli {

int runRoundtrip(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o"}) || args.positional().size() != 1 || !output)
        return reportUsage(io.err, args, "roundtrip");
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
