#pragma once

#include "core/analysis/enzyme_list.h"
#include "core/cloning/dna_fragment.h"

#include <optional>
#include <string>
#include <vector>

namespace orbicle {

/// One pattern an enzyme is listed with, and where it cuts the two strands, as numbers of
/// pattern letters before each cut counted on the top strand from the pattern's first letter.
struct CutPattern {
    std::string site;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

/// An enzyme as cloning cuts with it: every pattern the enzyme list holds under its name. A
/// palindromic site is one pattern; an asymmetric one (a Type IIS enzyme) is one pattern per
/// strand, the bottom cut of each read from the other strand's entry.
struct CloningEnzyme {
    std::string name;
    std::vector<CutPattern> patterns;
};

/// An enzyme of the list, or why it cannot be cloned with.
struct EnzymeLookup {
    std::optional<CloningEnzyme> enzyme;
    std::string error;
    bool listed = false; ///< the list holds the name
};

/// The enzyme named from the list. An enzyme the list does not hold, or one with an
/// asymmetric site and no entry for its other strand (so that where it cuts that strand is
/// not known), is refused.
EnzymeLookup cloningEnzyme(const EnzymeList& list, const std::string& name);

/// Every cut of the enzyme, ordered by position; on a linear molecule a cut must leave bases
/// on both sides.
std::vector<DnaCut> enzymeCuts(const Molecule& molecule, const CloningEnzyme& enzyme);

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
