#pragma once

#include "render/map_draw_options.h"

#include <iosfwd>
#include <optional>

namespace orbicle::cli {

class CliArgs;

/// How a map command draws: the style its --layout option names (standard, also when the
/// option is not given, or classic) with the program's arc setting; nullopt after printing the
/// usage error for any other --layout value.
std::optional<MapDrawOptions> mapDrawOptionsOf(const CliArgs& args, std::ostream& err);

} // namespace orbicle::cli
