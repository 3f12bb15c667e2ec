#pragma once

#include "core/model/feature.h"

#include <string>

namespace orbicle {

/// The label a feature's arcs and markers get on the map: its short name, shortened to 30
/// characters ending in "..." past that.
std::string featureMapLabel(const Feature& feature);

} // namespace orbicle
