#pragma once

#include "core/model/feature.h"
#include "core/model/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

// The plasmid file's feature record has fields for the key row, the span, the strand, the
// product, standard name, note and location text only. A feature's other details travel in
// two blocks after the file's top-level record, where readers that do not know them stop
// reading:
//
//   '[' str "FeatureDetails" u32 version 1, u32 feature count (that of the sequence), then per
//   feature: str keyText, str label, str gene, str locusTag, u32 part count, and per part
//   i32 offset, i32 length; then ']'.
//
//   '[' str "FeatureStrandsAndQualifiers" u32 version 1, u32 feature count, then per feature:
//   u32 part count (that of the first block), per part bool32 complement; u32 qualifier count,
//   per qualifier str name, str value, bool32 quoted; then ']'.
//
// A reader that knows only the feature records sees a key outside the table as
// "misc_feature" and a join as its span; one that knows only the first block reads every
// part on the feature's strand and no qualifiers beyond the named ones.

/// The blocks for the features, or nothing when none of them has such details (a file without
/// them stays as older versions wrote it).
std::string writeFeatureDetails(const std::vector<Feature>& features);

/// What reading the blocks found.
struct FeatureDetailsRead {
    /// Ok when the bytes hold whole blocks or none (bytes that are no block of ours are left
    /// alone); else why they were refused and where, counted from the start of `bytes`.
    Result outcome = Result::success();
    std::size_t length = 0;       ///< bytes the whole blocks took
    std::size_t featuresRead = 0; ///< features whose details of the damaged block were read
    std::string damagedBlock;     ///< what the damaged block holds, in words
};

/// Reads the blocks from the bytes that follow the top-level record into the features read
/// from it. When a block is cut short or damaged, the features keep the details read before
/// the damage (the caller decides whether to use them) and the outcome says where it is.
FeatureDetailsRead readFeatureDetails(std::string_view bytes, std::vector<Feature>& features);

} // namespace orbicle
