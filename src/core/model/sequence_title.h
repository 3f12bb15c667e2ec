#pragma once

#include <string>

namespace orbicle {

class SequenceData;

/// The title a plasmid takes from a sequence: the record's short name (the first word of a
/// GenBank LOCUS line), unless it is missing or only a placeholder such as "Exported"; then the
/// file's name without its folders and extension; then the definition. Never a path.
std::string mapTitleOf(const SequenceData& sequence);

} // namespace orbicle
