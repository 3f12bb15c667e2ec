#pragma once

#include "core/model/feature.h"

#include <string>

namespace orbicle {

/// The label a feature gets on the map: its key, ": ", then its product, standard name,
/// note or "Unnamed Feature", whichever comes first that is not empty.
std::string FeatureMapLabel(const Feature& feature);

} // namespace orbicle
