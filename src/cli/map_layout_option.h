#pragma once

#include "core/map/plasmid_layout.h"
#include "render/map_draw_options.h"

#include <iosfwd>
#include <memory>

namespace orbicle::cli {

class CliArgs;

/// The layout a command's --layout option names (standard, also when the option is not given,
/// or classic); null after printing the usage error for any other value. The command owns it
/// and gives it to its plasmid before reading or labelling.
std::unique_ptr<PlasmidLayout> mapLayoutOf(const CliArgs& args, std::ostream& err);

/// How a command draws with its layout: with the program's arc setting.
MapDrawOptions mapDrawOptionsFor(const PlasmidLayout& layout);

} // namespace orbicle::cli
