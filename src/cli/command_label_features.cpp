#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/feature_choice.h"
#include "cli/plasmid_loading.h"
#include "core/model/plasmid_manager.h"

namespace orbicle::cli {

int runLabelFeatures(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--features"});
    const auto output = args.value("-o");
    const auto featureList = args.value("--features");
    if (!args.onlyKnown({"-o", "--features"}) || !output || !featureList ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "label");
    const auto choice = parseFeatureChoice(*featureList, io.err);
    if (!choice)
        return kExitUsage;
    PlasmidManager plasmid;
    if (!loadPlasmid(args.positional()[0], plasmid, io.err))
        return kExitBadInput;
    // A plasmid without a sequence has no features: it is written back unchanged.
    if (!labelChosenFeatures(plasmid, *choice, io.err))
        return kExitUsage;
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
