#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/model/plasmid_file.h"

#include <ostream>

namespace orbicle::cli {

int runRoundtrip(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o"}) || args.positional().size() != 1 || !output) {
        io.err << "orbicle-cli: usage: roundtrip IN.pls -o OUT.pls\n";
        return kExitUsage;
    }
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    if (const Result written = WritePlasmidFile(*output, plasmid); !written) {
        reportFileError(io.err, *output, written.reason);
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace orbicle::cli
