#pragma once

#include "core/cloning/molecule.h"

#include <optional>
#include <string>
#include <vector>

namespace orbicle {

class PlasmidManager;

/// A molecule read from a file, or why there is none, and what looked wrong on the way.
struct MoleculeRead {
    std::optional<Molecule> molecule;
    std::string error;
    std::vector<std::string> warnings;
};

/// A molecule from a plasmid file (its topology kept) or from the first entry of any readable
/// sequence file (circular when the file says so, else linear). Named by the record's name,
/// else by the file's name without its extension. A file without bases is refused.
MoleculeRead readMoleculeFile(const std::string& path);

/// The plasmid's sequence as a molecule, with its topology and features; named `name`.
/// Nullopt for a plasmid without bases.
std::optional<Molecule> moleculeOfPlasmid(const PlasmidManager& plasmid, const std::string& name);

/// Makes the plasmid hold the molecule: its sequence (titled `title`), its topology, its
/// features, and an arc or marker on the map for each feature (laid out with the plasmid's
/// measurer).
void makePlasmidOf(PlasmidManager& plasmid, const Molecule& molecule, const std::string& title);

} // namespace orbicle
