#pragma once

#include "core/analysis/site_search.h"
#include "core/sequence/strand.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// A place where a motif binds.
struct MotifMatch {
    /// The bases covered along the top strand, counted from 0; `last` below `first` runs across
    /// the origin.
    std::int32_t first = 0;
    std::int32_t last = 0;
    /// Forward: the top strand reads as the pattern; reverse: the other strand does.
    Strand strand = Strand::Forward;
    std::int32_t mismatches = 0;

    friend bool operator==(const MotifMatch&, const MotifMatch&) = default;
};

/// Why a pattern and mismatch count cannot be searched for, empty when they can: an empty
/// pattern, a letter that is no IUPAC nucleotide code, a negative count, or a count that
/// reaches the pattern's length (which would match everywhere).
std::string motifProblem(std::string_view pattern, std::int32_t maxMismatches);

/// Whether a pattern letter matches a sequence letter: N matches any character; otherwise the
/// sequence letter must be a code whose every base the pattern letter allows (an R in the
/// pattern matches A, G and R; an A in the pattern does not match an R or N in the sequence).
/// U is T.
bool motifLetterMatches(char patternLetter, char sequenceLetter);

/// Calls `found` for every place where the pattern, or its reverse complement, matches the top
/// strand with at most `maxMismatches` letters that do not match, in order of the first base,
/// forward before reverse at one base. On a circular sequence a match may run across the
/// origin; a pattern longer than a circular sequence matches nowhere. A palindromic pattern is
/// found on both strands. Searches nothing when motifProblem names a problem.
void searchMotif(std::string_view bases, std::string_view pattern, std::int32_t maxMismatches,
                 Topology topology, const std::function<void(const MotifMatch&)>& found);

/// searchMotif's matches as a list.
std::vector<MotifMatch> findMotif(std::string_view bases, std::string_view pattern,
                                  std::int32_t maxMismatches, Topology topology);

/// The bases a match covers, read 5' to 3' on its strand (so that they line up with the
/// pattern).
std::string matchedBases(std::string_view bases, const MotifMatch& match);

} // namespace orbicle
