#pragma once

#include "core/analysis/site_search.h"
#include "core/sequence/translation.h"

#include <string>

namespace orbicle {

class SequenceData;
struct Feature;

/// The protein of a coding feature as its properties show it, with how it compares with the
/// /translation the record gave.
struct FeatureTranslation {
    std::string protein; ///< one letter per residue, the final stop left out
    /// Why no protein could be made (a location outside the sequence, a /codon_start or
    /// /transl_table that does not exist); empty when it was made.
    std::string problem;
    bool recorded = false;            ///< the feature has a /translation
    std::string recordedProtein;      ///< its residues, without the white space of its lines
    TranslationComparison comparison; ///< set when recorded and a protein was made

    /// What the properties show: the protein's length and residues in lines of 60, then
    /// "matches /translation" or where it differs with the record's protein under it; or why
    /// no protein could be made.
    std::string describe() const;
};

/// The residues of every CDS written under its codons: one character per base of the
/// sequence, the one-letter code of each codon's residue under its middle base ('*' under a
/// stop codon), blanks elsewhere. Where coding sequences overlap the later one's residues are
/// shown. A CDS whose protein cannot be made (see translateFeature) shows none.
std::string residuesUnderCodons(const SequenceData& data, Topology topology);

/// Whether a feature codes for a protein (a CDS).
bool isCodingFeature(const Feature& feature);

/// The protein of a CDS from its location as it now lies on the sequence (joins, parts on
/// the complementary strand, across the origin of a circular sequence), honouring its
/// /codon_start and /transl_table (1 for each when it has none), compared with its
/// /translation when it has one.
FeatureTranslation translateFeature(const SequenceData& data, const Feature& feature,
                                    Topology topology);

} // namespace orbicle
