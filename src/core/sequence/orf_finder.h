#pragma once

#include "core/analysis/site_search.h"
#include "core/sequence/genetic_code.h"
#include "core/sequence/strand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// What counts as an open reading frame.
struct OrfOptions {
    /// The least number of amino acids (codons before the stop, the start codon included).
    std::int32_t minCodons = 100;
    int table = 1; ///< the NCBI genetic code; see GeneticCode::byNumber
    StartCodons starts = StartCodons::AtgOnly;
    /// Every start codon after the previous stop begins a frame of its own (frames nested in
    /// the longest), not only the first.
    bool nestedStarts = false;

    friend bool operator==(const OrfOptions&, const OrfOptions&) = default;
};

/// An open reading frame: from a start codon to the stop codon, which it includes.
struct OpenReadingFrame {
    /// The span along the top strand, bases counted from 0: on the forward strand `first` is
    /// the start codon's first base, on the reverse strand `last` is. `last` below `first`
    /// runs across the origin.
    std::int32_t first = 0;
    std::int32_t last = 0;
    Strand strand = Strand::Forward;
    std::int32_t length = 0; ///< in bases, the stop codon included
    std::string protein;     ///< one letter per codon, the stop left out

    friend bool operator==(const OpenReadingFrame&, const OpenReadingFrame&) = default;
};

/// The open reading frames of both strands: from the first start codon after the previous stop
/// in the same frame (or after the start of a linear sequence) to the next stop. On a circular
/// sequence the frames run on across the origin (shifting frame when the length is no multiple
/// of three), and a reading frame is at most as long as the sequence. A frame without a stop
/// is no open reading frame. Ordered by first base, then forward before reverse, then by
/// length. An unknown table gives none.
std::vector<OpenReadingFrame> findOpenReadingFrames(std::string_view bases, Topology topology,
                                                    const OrfOptions& options = {});

} // namespace orbicle
