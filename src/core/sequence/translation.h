#pragma once

#include "core/analysis/site_search.h"
#include "core/sequence/strand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

class GeneticCode;

/// One stretch of a location as GenBank writes it: bases `start`..`end`, counted from 1 on the
/// top strand, read on `strand` (complement(start..end) is the reverse strand). `end` below
/// `start` runs across the origin of a circular sequence.
struct LocationPart {
    std::int32_t start = 0;
    std::int32_t end = 0;
    Strand strand = Strand::Forward;

    friend bool operator==(const LocationPart&, const LocationPart&) = default;
};

/// How a coding sequence is translated: `codonStart` (1, 2 or 3) is the base of the first
/// codon, `table` the NCBI genetic code. With `firstCodonAsStart` the first codon, when it is a
/// start codon of the table (GTG, TTG ... in table 11), is read as M, as a protein begins.
struct TranslationOptions {
    int codonStart = 1;
    int table = 1;
    bool firstCodonAsStart = true;
};

/// A protein, or the reason it could not be made (`problem`, empty on success).
struct Translation {
    std::string protein;
    std::string problem;

    explicit operator bool() const { return problem.empty(); }
};

/// The amino acids of the whole codons of `bases` (one letter each, '*' for a stop); bases
/// left over after the last whole codon are ignored. See GeneticCode for ambiguous codons.
std::string translateCodons(std::string_view bases, const GeneticCode& code,
                            bool firstCodonAsStart);

/// The amino acids of one of the six reading frames of `bases`: +1, +2 and +3 start at their
/// first, second and third base, -1, -2 and -3 at the first, second and third base of their
/// reverse complement. No codon is read as a start. Empty for another frame number.
std::string translateFrame(std::string_view bases, int frame, const GeneticCode& code);

/// The bases of a location, or the reason they could not be taken (`problem`, empty on
/// success).
struct LocationBases {
    std::string bases;
    std::string problem;

    explicit operator bool() const { return problem.empty(); }
};

/// The bases of a location read 5' to 3' along the parts in the order given. Parts that lie
/// outside 1..length, or run across the origin of a linear sequence, give a problem.
LocationBases locationBases(std::string_view sequence, const std::vector<LocationPart>& parts,
                            Topology topology);

/// The protein of a coding sequence: the location's bases from codonStart on, translated and
/// with one stop codon at the end left out (a stop inside stays as '*'). Fails on a location
/// outside the sequence, a codonStart other than 1 to 3 or a table that does not exist.
Translation translateLocation(std::string_view sequence, const std::vector<LocationPart>& parts,
                              Topology topology, const TranslationOptions& options);

/// How a protein compares with the /translation a record gives for it.
struct TranslationComparison {
    bool same = false;
    /// The first residue (from 0) where they differ; the shorter length when one is the
    /// beginning of the other.
    std::size_t firstDifference = 0;
    /// "matches /translation", or where and how the two differ, residues counted from 1.
    std::string description;
};

/// Compares a computed protein with a recorded /translation; white space in the recorded
/// text (line breaks of the qualifier) and a final '*' on either are ignored, case too.
TranslationComparison compareTranslation(std::string_view computed, std::string_view recorded);

} // namespace orbicle
