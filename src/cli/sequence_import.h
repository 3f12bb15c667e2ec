#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace orbicle {
class PlasmidManager;
}

namespace orbicle::cli {

/// Reads entry `entry` (from 1) of a sequence file of any format the program reads into the
/// plasmid as its sequence, as File > Import does. Prints what the GenBank reader put right as
/// warnings, and for a file it cannot take the error line, on `err`; returns whether the
/// plasmid now holds the sequence (it is left as it was otherwise).
bool importSequenceFile(const std::string& path, std::int16_t entry, PlasmidManager& plasmid,
                        std::ostream& err);

} // namespace orbicle::cli
