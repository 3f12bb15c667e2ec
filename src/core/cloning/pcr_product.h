#pragma once

#include "core/cloning/molecule.h"
#include "core/cloning/primer_binding.h"

#include <string>
#include <vector>

namespace orbicle {

/// One product of a PCR: the primer extending rightwards along the top strand, the one
/// extending leftwards, the template stretch between their 5' ends (0-based start and length
/// on the template's top strand) and the product, linear, with both primers' tails.
struct PcrProduct {
    PrimerSite forward;
    PrimerSite reverse;
    std::int32_t templateStart = 0;
    std::int32_t templateLength = 0;
    Molecule molecule;
};

/// What a PCR gives: every product, or why there is none.
struct PcrResult {
    std::vector<PcrProduct> products;
    std::string error;
};

/// Every product the primers amplify from the template: each site of either primer on the top
/// strand paired with each site of either primer on the bottom strand that lies downstream of
/// it (on a circle, downstream across the origin too). The product's bases are the first
/// primer, the template between the primers and the second primer's reverse complement;
/// the template's features inside the stretch come along (those the ends cut marked partial),
/// and each primer becomes a primer_bind feature. A primer that binds nowhere, or primers
/// that bind but face no partner, give no product and an error that says which.
PcrResult runPcr(const Molecule& templ, const std::vector<Primer>& primers,
                 const PrimerBindingRules& rules);

} // namespace orbicle
