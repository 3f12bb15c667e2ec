#pragma once

#include "core/model/feature.h"
#include "core/model/match_list.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    /// The file said the molecule is circular (a GenBank LOCUS line, SnapGene's flags); a
    /// plasmid's own topology is its `linear` flag. Never stored.
    bool circular = false;
    std::vector<Feature> features;
    MatchList matches; ///< never stored
    /// Occurrences per entry of the enzyme list in the last site search; never stored.
    std::vector<std::int32_t> cutCounts;
    bool rescanNeeded = false; ///< the matches are out of date; never stored
    /// The record read says its molecule is linear (a GenBank LOCUS line); a plasmid made from
    /// it is linear. Never stored: the plasmid keeps its own topology.
    bool linear = false;

    std::int32_t length() const { return static_cast<std::int32_t>(bases.size()); }

    /// The title a plasmid takes from this sequence: the definition, else the source file.
    const std::string& title() const { return definition.empty() ? sourceFile : definition; }

    // Editing the bases. Each returns false and changes nothing when its arguments are out of
    // range; a change marks the matches out of date. Indices are 0-based.

    /// Deletes bases from..to. A `to` at or past the end, or below `from`, wraps around the
    /// origin: bases from..end and 0..to (less the length when it was past the end) go.
    bool deleteBases(std::int32_t from, std::int32_t to);
    /// Inserts `count` characters before bases[at] (at == length appends): the first `count`
    /// characters of `text`, or 'X' (unknown bases) when there is no text.
    bool insert(std::int32_t at, std::optional<std::string_view> text, std::int32_t count);
    /// Makes bases[p] the first base.
    bool rotate(std::int32_t p);
};

} // namespace orbicle
