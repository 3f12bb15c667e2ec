#pragma once

#include "core/model/feature.h"
#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// The feature table and sequence checks that GenBank and EMBL share: both write locations in
/// the INSDC grammar and qualifiers as /name="value", wrapped at column 79 with continuation
/// lines starting in column 22. They differ only in the first columns of each line.
class FeatureTableWriter {
  public:
    /// `keyPrefix` starts a feature's key line ("     " or "FT   "), `continuation` every
    /// other line of the table (21 characters).
    FeatureTableWriter(std::string_view keyPrefix, std::string_view continuation)
        : keyPrefix_(keyPrefix), continuation_(continuation) {}

    /// Appends every feature that has a position; features without one (their location could
    /// not be read) have nothing a reader could place and are left out.
    void append(std::string& out, const SequenceData& data, bool circular) const;

  private:
    void appendFeature(std::string& out, const Feature& feature, std::int32_t length,
                       bool circular) const;
    void appendWrapped(std::string& out, std::string_view text, std::string_view firstPrefix,
                       bool breakAtCommas) const;

    std::string keyPrefix_;
    std::string continuation_;
};

/// The location of a feature in the INSDC grammar. A feature whose stretches still are those
/// of the text it was read with keeps that text (so partial ends, order() and sites between
/// bases are written as read); otherwise the location is built from its stretches: a..b,
/// join(...) for several, a stretch across the origin as join(a..last,1..b), and
/// complement(...) around the whole for a feature on the complementary strand or around each
/// part of a join on both strands. Empty for a feature without a position.
std::string featureLocation(const Feature& feature, std::int32_t length, bool circular);

/// Every qualifier of a feature as it is written: the list it was read with, or for a feature
/// that has none its named fields (label, gene, product, standard name, locus tag, note).
std::vector<FeatureQualifier> writtenQualifiers(const Feature& feature);

/// Checks that bases can be written as a nucleotide record: letters of the IUPAC nucleotide
/// codes, X for an unknown base, and the gaps '-' and '.'. Fails naming the first other character
/// (an amino acid letter means a protein) and its position.
Result checkNucleotides(std::string_view bases, std::string_view format);

/// Appends `bases` in blocks of `blockSize`, each after a space, as the sequence lines of
/// GenBank and EMBL hold them, every base as writtenBase() gives it.
void appendBaseBlocks(std::string& out, std::string_view bases, std::size_t blockSize);

/// The base to write for a stored base: X (an unknown base, as blank segments hold) becomes n.
constexpr char writtenBase(char base) {
    return base == 'X' ? 'N' : base == 'x' ? 'n' : base;
}

} // namespace orbicle
