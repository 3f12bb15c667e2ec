#pragma once

#include <string>

namespace orbicle {

class SequenceData;

/// The title a plasmid takes from a sequence, the name biologists know it by: the word after
/// "plasmid" or "vector" in the definition when it is a name ("Cloning vector pBR322" gives
/// pBR322); else the record's short name (the first word of a GenBank LOCUS line) unless it is
/// missing, a placeholder such as "Exported" or an accession (NC_005816); then the file's name
/// without its folders and extension; then the accession; then the definition. Never a path.
std::string mapTitleOf(const SequenceData& sequence);

} // namespace orbicle
