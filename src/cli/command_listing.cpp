#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/sequence_listing_layout.h"

#include <fstream>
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
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    const std::string text = SequenceListingLayout(plasmid).plainText();
    const auto output = args.value("-o");
    if (!output) {
        io.out << text;
        return kExitOk;
    }
    std::ofstream file(*output, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        reportFileError(io.err, *output, "cannot be written");
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace orbicle::cli
