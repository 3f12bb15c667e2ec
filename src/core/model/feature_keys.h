#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orbicle {

/// One row of a keyword table: the word and whether the text that follows it is kept.
struct KeywordRow {
    std::string_view word;
    bool kept;
};

/// The feature key table. Feature::key holds the row index and plasmid files store it, so the
/// order, including the repeated rows, must never change.
extern const std::array<KeywordRow, 77> kFeatureKeys;

/// The row a key outside the table is stored under ("misc_feature").
constexpr std::int32_t kMiscFeatureKey = 63;

/// The key text of a feature key index, or empty for an index outside the table.
std::string_view featureKeyText(std::int32_t key);

/// The first row of the feature key table holding `key`, or -1.
int findFeatureKey(std::string_view key);

} // namespace orbicle
