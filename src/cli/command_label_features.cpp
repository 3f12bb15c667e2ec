#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/feature_choice.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/model/plasmid_manager.h"

namespace orbicle::cli {

int runLabelFeatures(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--features", "--layout"});
    const auto output = args.value("-o");
    const auto featureList = args.value("--features");
    if (!args.onlyKnown({"-o", "--features", "--layout"}) || !output || !featureList ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "label");
    const auto choice = parseFeatureChoice(*featureList, io.err);
    if (!choice)
        return kExitUsage;
    const auto layout = mapLayoutOf(args, io.err);
    if (!layout)
        return kExitUsage;
    // Labels are measured with the fonts the program measures them with.
    QtApplicationScope fonts;
    PlasmidManager plasmid;
    plasmid.setObjectLayout(layout.get());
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
