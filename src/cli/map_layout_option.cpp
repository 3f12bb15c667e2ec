/*
 * Maps the --layout option to a new layout, standard when the option is absent, and pairs a layout
 * with the global arc setting for drawing.
 */
#include "cli/map_layout_option.h"

#include "cli/cli_args.h"
#include "core/model/global_options.h"

namespace orbicle::cli {

std::unique_ptr<PlasmidLayout> mapLayoutOf(const CliArgs& args, std::ostream& err) {
    const auto value = args.value("--layout");
    const auto style = value ? mapStyleFromName(*value) : MapStyle::Standard;
    if (!style) {
        reportUsageError(err, "--layout must be standard or classic");
        return nullptr;
    }
    return PlasmidLayout::create(*style);
}

MapDrawOptions mapDrawOptionsFor(const PlasmidLayout& layout) {
    // Reads the global option at each call, not when the layout was made.
    return {layout, GlobalOptions::current().geometricArcs};
}

} // namespace orbicle::cli
