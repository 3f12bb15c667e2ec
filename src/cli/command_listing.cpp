/*
 * Prints a plasmid's sequence listing as plain text, laid out with the enzymes enzymesForSiteCuts
 * supplies. The listing goes to stdout or, with -o, to a file written through writeFileSafely.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/sequence_listing_layout.h"
#include "core/model/file_io.h"

#include <ostream>

namespace orbicle::cli {

int runListing(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    if (!args.onlyKnown({"-o"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "listing");
    const std::string& input = args.positional()[0];
    const auto output = args.value("-o");
    // The output-is-input check applies only when -o names a file.
    if (output && reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const std::unique_ptr<EnzymeList> enzymes = enzymesForSiteCuts();
    const std::string text = SequenceListingLayout(plasmid, enzymes.get()).plainText();
    // Without -o the text goes to stdout and no file is written.
    if (!output) {
        io.out << text;
        return kExitOk;
    }
    return reportIfFailed(io.err, *output, writeFileSafely(*output, text)) ? kExitBadInput
                                                                           : kExitOk;
}

} // namespace orbicle::cli
