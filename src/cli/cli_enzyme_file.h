#pragma once

#include "core/analysis/site_search.h"
#include "core/model/result.h"

#include <iosfwd>
#include <string>

#include <memory>

namespace orbicle {
class EnzymeList;
class PlasmidManager;
class SequenceData;
} // namespace orbicle

namespace orbicle::cli {

/// The enzyme file the desktop program would use: ORBICLE.ENZ in the user's configuration
/// folder when it exists there, else the one beside the executables.
std::string defaultEnzymeFile();

/// The default enzyme file's list, which gives the bottom-strand cuts of labelled sites; null
/// when it cannot be read (every site is then drawn as palindromic). Says nothing.
std::unique_ptr<EnzymeList> enzymesForSiteCuts();

/// Reads an enzyme file for a subcommand, printing the error line when it cannot be opened
/// or is damaged. On a damaged file the list keeps the entries read before the fault.
Result loadEnzymeFile(const std::string& path, EnzymeList& enzymes, std::ostream& err);

/// The sequence of a plasmid file (a file starting with the stream header ':'), or of the
/// first entry of any readable sequence file; null after printing the error line.
/// `topology` becomes the plasmid's, or circular for a sequence file (as its import makes it).
std::unique_ptr<SequenceData> loadSequence(const std::string& path, std::ostream& err,
                                           Topology& topology);

/// Reads the enzyme file and runs the site search over the sequence of the plasmid read from
/// `plasmidPath`, printing the error line for whatever fails. A plasmid without a sequence
/// fails.
bool searchPlasmidSites(PlasmidManager& plasmid, const std::string& plasmidPath,
                        const std::string& enzymePath, EnzymeList& enzymes, std::ostream& err);

/// Reads the plasmid and the enzyme file and runs the site search over the plasmid's
/// sequence, printing the error line for whatever fails. A plasmid without a sequence fails.
bool searchPlasmidFile(const std::string& plasmidPath, const std::string& enzymePath,
                       PlasmidManager& plasmid, EnzymeList& enzymes, std::ostream& err);

} // namespace orbicle::cli
