#pragma once

#include "core/model/feature.h"

#include <string>
#include <vector>

namespace orbicle {

/// A double-stranded DNA molecule as cloning works on it: the top strand, whether it is a
/// circle, and its features (positions counted from 1, as in a sequence record).
struct Molecule {
    std::string name;
    std::string bases;
    bool circular = false;
    std::vector<Feature> features;

    std::int32_t length() const { return static_cast<std::int32_t>(bases.size()); }
};

} // namespace orbicle
