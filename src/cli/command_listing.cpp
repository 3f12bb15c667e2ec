#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/sequence_listing_layout.h"
#include "core/model/file_io.h"

#include <ostream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "listing FILE.pls [-o OUT.txt]";

} // namespace

int runListing(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    if (!args.onlyKnown({"-o"}) || args.positional().size() != 1) {
        io.err << "orbicle-cli: " << (args.ok() ? std::string("usage: ") + kUsage : args.error())
               << '\n';
        return kExitUsage;
    }
    const std::string& input = args.positional()[0];
    const auto output = args.value("-o");
    if (output && reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const std::string text = SequenceListingLayout(plasmid).plainText();
    if (!output) {
        io.out << text;
        return kExitOk;
    }
    if (const Result written = writeFileSafely(*output, text); !written) {
        reportFileError(io.err, *output, written.reason);
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace orbicle::cli
