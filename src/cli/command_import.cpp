#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "cli/sequence_import.h"
#include "core/model/plasmid_manager.h"

#include <string>
#include <vector>

namespace orbicle::cli {

int runImport(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--entry"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--entry"}) || !output || args.positional().size() != 1)
        return reportUsage(io.err, args, "import");
    const auto entry = entryOption(args, INT16_MAX, io.err);
    if (!entry)
        return kExitUsage;
    // A plasmid file written over the sequence file it was made from would lose that file.
    if (reportOutputIsInput(io.err, args.positional()[0], *output))
        return kExitBadInput;
    // The title and size texts are measured with the fonts the program measures them with.
    QtApplicationScope fonts;
    PlasmidManager plasmid;
    if (!importSequenceFile(args.positional()[0], static_cast<std::int16_t>(*entry), plasmid,
                            io.err))
        return kExitBadInput;
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
