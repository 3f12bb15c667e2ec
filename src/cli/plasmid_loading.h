#pragma once

#include "core/model/plasmid_manager.h"
#include "core/model/result.h"

#include <iosfwd>
#include <string>

namespace orbicle::cli {

/// Reads a plasmid file for a subcommand, printing the error line when it fails.
Result loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err);
/// Writes a plasmid file for a subcommand, printing the error line when it fails.
Result savePlasmid(const std::string& path, const PlasmidManager& plasmid, std::ostream& err);

} // namespace orbicle::cli
