#pragma once

#include "core/model/feature.h"
#include "core/model/match_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// A sequence with its header fields, features and the matches of the last site search.
/// `bases` holds one character per base pair; bases[0] is the first base.
class SequenceData {
  public:
    std::string name;
    std::string definition;
    std::string accession;
    std::string sourceFile; ///< never stored in a plasmid file
    std::string bases;
    std::int32_t reserved = 0;
    std::int32_t status = 1;
    std::vector<Feature> features;
    MatchList matches; ///< never stored
    /// Occurrences per entry of the enzyme list in the last site search; never stored.
    std::vector<std::int32_t> cutCounts;
    bool rescanNeeded = false; ///< the matches are out of date; never stored

    std::int32_t length() const { return static_cast<std::int32_t>(bases.size()); }

    /// The title a plasmid takes from this sequence: the definition, else the source file.
    const std::string& title() const { return definition.empty() ? sourceFile : definition; }
};

} // namespace orbicle
