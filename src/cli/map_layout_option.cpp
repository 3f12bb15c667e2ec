#include "cli/map_layout_option.h"

#include "cli/cli_args.h"
#include "core/model/global_options.h"

namespace orbicle::cli {

std::optional<MapDrawOptions> mapDrawOptionsOf(const CliArgs& args, std::ostream& err) {
    const auto value = args.value("--layout");
    const auto style = value ? mapStyleFromName(*value) : MapStyle::Standard;
    if (!style) {
        reportUsageError(err, "--layout must be standard or classic");
        return std::nullopt;
    }
    return MapDrawOptions{*style, GlobalOptions::current().geometricArcs};
}

} // namespace orbicle::cli
