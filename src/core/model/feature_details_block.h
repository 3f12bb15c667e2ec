#pragma once

#include "core/model/feature.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

// The plasmid file's feature record has fields for the key row, the span, the strand, the
// product, standard name, note and location text only. A feature's other details (a key outside
// the key table, /label, /gene, /locus_tag, the parts of a join) travel in a block after the
// file's top-level record, where readers that do not know it stop reading:
//
//   '[' str "FeatureDetails" u32 version 1, u32 feature count (that of the sequence), then per
//   feature: str keyText, str label, str gene, str locusTag, u32 part count, and per part
//   i32 offset, i32 length; then ']'.
//
// A reader that knows only the feature records sees a key outside the table as
// "misc_feature" and a join as its span, and loses nothing else.

/// The block for the features, or nothing when none of them has such details (a file without
/// them stays as older versions wrote it).
std::string writeFeatureDetails(const std::vector<Feature>& features);

/// Reads the block from the bytes that follow the top-level record into the features read
/// from it and returns the number of bytes it took. Returns 0, changing nothing, when the
/// bytes hold no block or one that does not fit the features (another count, parts out of
/// order): the features then read as an older reader reads them.
std::size_t readFeatureDetails(std::string_view bytes, std::vector<Feature>& features);

} // namespace orbicle
