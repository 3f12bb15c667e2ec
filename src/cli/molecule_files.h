#pragma once

#include "core/cloning/molecule.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace orbicle::cli {

/// A molecule from a plasmid file (its topology kept) or from the first entry of any readable
/// sequence file: circular when a GenBank LOCUS line says so, else linear. Named by the
/// record's name, else by the file's name without its extension. Nullopt after printing the
/// error line.
std::optional<Molecule> loadMolecule(const std::string& path, std::ostream& err);

/// Whether an output path ends in .pls (case-insensitive); prints the usage error otherwise.
bool checkPlasmidOutput(const std::string& path, std::ostream& err);

/// Writes the molecule as a plasmid file: its sequence, its features, and an arc or marker
/// on the map for each feature. Prints the error line when it fails.
bool saveMolecule(const std::string& path, const Molecule& molecule, const std::string& title,
                  std::ostream& err);

} // namespace orbicle::cli
