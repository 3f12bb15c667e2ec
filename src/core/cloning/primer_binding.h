#pragma once

#include "core/cloning/molecule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// A primer: its name and bases, 5' to 3'.
struct Primer {
    std::string name;
    std::string bases;
};

/// How closely a primer must match where it binds.
struct PrimerBindingRules {
    /// The 3' bases that must match exactly: the polymerase extends only a paired 3' end.
    int exactThreePrime = 10;
    /// Mismatches allowed in the rest of the annealed part.
    int maxMismatches = 0;
    /// The fewest annealed bases (or the whole primer when it is shorter).
    int minAnnealed = 15;
};

/// Where a primer binds a template. The annealed part covers the template's top-strand bases
/// `start` .. `start` + `annealed` - 1 (0-based, modulo the length on a circle); the primer's
/// other bases at its 5' end are its tail, which the product carries.
struct PrimerSite {
    Primer primer;
    bool topStrand = true; ///< the primer has the top strand's sequence (it extends rightwards)
    std::int32_t start = 0;
    std::int32_t annealed = 0;
    int mismatches = 0;

    std::int32_t tailLength() const {
        return static_cast<std::int32_t>(primer.bases.size()) - annealed;
    }
};

/// Every place on either strand where the primer binds by the rules, ordered by strand (top
/// first) and position. On a circular template a site may run across the origin.
std::vector<PrimerSite> findPrimerSites(const Molecule& templ, const Primer& primer,
                                        const PrimerBindingRules& rules);

} // namespace orbicle
