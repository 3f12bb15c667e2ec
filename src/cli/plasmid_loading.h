#pragma once

#include "core/model/plasmid_manager.h"
#include "core/model/read_result.h"

#include <iosfwd>
#include <string>

namespace orbicle::cli {

/// Reads a plasmid file for a subcommand, printing the error line when it fails.
bool loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err,
                 ReadResult* result = nullptr);

} // namespace orbicle::cli
