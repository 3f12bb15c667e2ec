#include "cli/map_layout_option.h"

#include "cli/cli_args.h"

namespace orbicle::cli {

std::optional<MapStyle> mapLayoutOption(const CliArgs& args) {
    const auto value = args.value("--layout");
    if (!value)
        return MapStyle::Standard;
    return mapStyleFromName(*value);
}

} // namespace orbicle::cli
