#pragma once

#include "core/cloning/molecule.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orbicle::cli {

/// A molecule from a plasmid file (its topology kept) or from the first entry of any readable
/// sequence file: circular when the file says so (a GenBank LOCUS line, SnapGene's flags),
/// else linear. Named by the
/// record's name, else by the file's name without its extension. Nullopt after printing the
/// error line.
std::optional<Molecule> loadMolecule(const std::string& path, std::ostream& err);

/// Whether the output path's extension names a plasmid file (.pls) or a sequence format (see
/// sequenceFormatForPath); prints the usage error otherwise.
bool checkProductOutput(const std::string& path, std::ostream& err);

/// Whether the output names one of the inputs (by any path or link); prints the error line
/// then, since writing the product would destroy that input.
bool reportOutputIsAnInput(const std::vector<std::string>& inputs, const std::string& output,
                           std::ostream& err);

/// Writes the molecule, as its path's extension asks: a plasmid file with its sequence, its
/// features and an arc or marker on the map for each feature, or a GenBank, FASTA or EMBL
/// record with its features and the title as definition. Prints the error line when it fails.
bool saveMolecule(const std::string& path, const Molecule& molecule, const std::string& title,
                  std::ostream& err);

} // namespace orbicle::cli
