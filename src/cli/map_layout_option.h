#pragma once

#include "core/map/map_style.h"

#include <optional>

namespace orbicle::cli {

class CliArgs;

/// The usage error of a bad --layout value.
inline constexpr const char* kLayoutOptionError = "--layout must be standard or classic";

/// The map style a --layout option names: standard (also when the option is not given) or
/// classic; nullopt for any other value.
std::optional<MapStyle> mapLayoutOption(const CliArgs& args);

} // namespace orbicle::cli
