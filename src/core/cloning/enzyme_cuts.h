#pragma once

#include "core/analysis/enzyme.h"
#include "core/cloning/dna_fragment.h"

#include <optional>
#include <string>
#include <vector>

namespace orbicle {

/// The cuts of an enzyme, or why they cannot be known.
struct CutSearch {
    std::vector<DnaCut> cuts;
    std::string error;
};

/// Every cut of an enzyme whose site reads the same on both strands (EcoRI, SmaI, BglI): the
/// bottom strand is cut as far from the site's end as the top strand from its start. An
/// enzyme whose site is not palindromic is refused: its list entry does not say where it
/// cuts the other strand. On a linear molecule a cut must leave bases on both sides.
CutSearch palindromicCuts(const Molecule& molecule, const Enzyme& enzyme);

/// A Type IIS enzyme: it cuts outside its site, `topCut` bases after the site on the strand
/// it is read on and `bottomCut` bases after it on the other (BsaI GGTCTC(1/5)).
struct TypeIISEnzyme {
    std::string name;
    std::string site;
    int topCut = 0;
    int bottomCut = 0;
};

/// BsaI, BsmBI, Esp3I, BbsI, BpiI, SapI by name (case-insensitive); nullopt for others.
std::optional<TypeIISEnzyme> typeIISEnzyme(const std::string& name);

/// The sites of a Type IIS enzyme on either strand, as 0-based starts on the top strand, and
/// the cut each makes (a site too near the end of a linear molecule cuts nothing there but
/// is still listed).
struct TypeIISSites {
    std::vector<std::int32_t> sites;
    std::vector<DnaCut> cuts;
};
TypeIISSites typeIISCuts(const Molecule& molecule, const TypeIISEnzyme& enzyme);

} // namespace orbicle
