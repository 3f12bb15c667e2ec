#pragma once

#include "core/model/feature_qualifier.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// One stretch of a feature's location: `length` bases from `first` (as the file counts,
/// from 1). On a circular sequence a stretch may run across the origin.
struct FeatureRange {
    std::int32_t first = 0;
    std::int32_t length = 0;
    bool complement = false; ///< the stretch lies on the complementary strand

    friend bool operator==(const FeatureRange&, const FeatureRange&) = default;
};

/// One part of a feature of several parts, as bases counted from the feature's first
/// position: the part covers positions[0] + offset .. positions[0] + offset + length - 1
/// (modulo the sequence length).
struct FeaturePart {
    std::int32_t offset = 0;
    std::int32_t length = 0;
    bool complement = false; ///< the part lies on the complementary strand

    friend bool operator==(const FeaturePart&, const FeaturePart&) = default;
};

/// A feature of a sequence record: its key (an index into the feature-key table), up to ten
/// location numbers as the file gives them (counted from 1), and the qualifiers that name it.
///
/// positions[0] and positions[1] are the span the feature covers, from its first to its last
/// base along the top strand. A second position below the first means the span runs across
/// the origin of a circular sequence. A feature written as join(...) or order(...) keeps its
/// parts in `parts`, relative to positions[0], so that moving the span moves the parts too;
/// when an edit of the sequence changes the span's length the parts no longer fit it and the
/// feature is taken as the plain span (see ranges()).
///
/// Each part keeps its own strand, so a join of parts on both strands reads as written;
/// `complement` is 1 when the whole feature lies on the complementary strand.
///
/// `qualifiers` holds every qualifier the feature was read with, in the order read, repeated
/// ones too; the named fields (product, note, label ...) hold the first of each for the code
/// that names and labels features.
struct Feature {
    static constexpr std::uint32_t kMaxPositions = 10;

    std::int32_t key = 0;
    std::string product;
    std::string standardName;
    std::string note;
    std::string locationText;
    std::array<std::int32_t, kMaxPositions> positions{};
    std::uint32_t count = 0;
    std::int32_t complement = 0;

    /// The key as the file writes it, for a key the feature-key table has no row for ("gene",
    /// "regulatory"); `key` then holds the row of "misc_feature". Empty for a key of the table.
    std::string keyText;
    std::string label; ///< /label, as written (a backslash stands for a space)
    std::string gene;
    std::string locusTag;
    /// The parts of a location of several disjoint stretches, in order along the top strand;
    /// empty for a location of one stretch.
    std::vector<FeaturePart> parts;
    std::vector<FeatureQualifier> qualifiers;

    /// The key's text: `keyText` when set, else the feature-key table's row.
    std::string_view keyName() const;
    /// "key: text" for lists: the key's text, then the product, standard name or note,
    /// whichever comes first non-empty, else the short name when the feature has a label,
    /// gene or locus tag, else "Unnamed Feature".
    std::string name() const;
    /// The name a biologist knows the feature by, for map labels: /label (a backslash read as
    /// a space), else /gene, /product, /standard_name, /locus_tag, /note, else the key's text.
    std::string shortName() const;
    /// A feature is worth keeping when it has any text or any position.
    bool isValid() const;
    /// The stretches the feature covers on a sequence of `sequenceLength` bases: its parts, or
    /// its span when it has no parts or they no longer fit the span, each on its own strand.
    /// Empty for a feature of fewer than two positions. A stretch may run past the last base
    /// (across the origin).
    std::vector<FeatureRange> ranges(std::int32_t sequenceLength) const;

    friend bool operator==(const Feature&, const Feature&) = default;
};

} // namespace orbicle
