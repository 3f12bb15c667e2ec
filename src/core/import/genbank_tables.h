#pragma once

#include "core/model/feature_keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// Header keywords, in lookup order; the index is the keyword code.
namespace genbank {
constexpr int kLocus = 0;
constexpr int kDefinition = 1;
constexpr int kAccession = 2;
constexpr int kFeatures = 12;
constexpr int kBase = 13;
constexpr int kOrigin = 14;
constexpr int kQualifierBase = 200;  ///< code of qualifier or operator i: 200 + i
constexpr int kFeatureKeyBase = 100; ///< code of feature key i: 100 + i
constexpr int kProduct = 0;
constexpr int kStandardName = 1;
constexpr int kNote = 5;
constexpr int kNoKeyword = -1;
} // namespace genbank

extern const std::array<KeywordRow, 15> kGenBankHeaderKeywords;
extern const std::array<KeywordRow, 11> kGenBankQualifiers;
/// Where the reader is when it looks a line up; the state decides which tables apply.
enum class GenBankState {
    Skipping = 0,
    Collecting = 2,
    InFeature = 3,
    FeatureTable = 4,
    Sequence = 5
};

/// A looked-up line: its keyword code (-1 for none) and its text.
struct GenBankLine {
    int code = genbank::kNoKeyword;
    std::string text;
};

/// Looks up the first word of a line: header keywords always; in a feature also the qualifiers
/// and operators, then the feature keys; in the feature table the feature keys. The text is
/// what follows the keyword (or the whole line), without leading or trailing white space, cut
/// to 120 characters.
GenBankLine lookUpGenBankLine(std::string_view line, GenBankState state);

/// Whether a keyword code's row is kept.
bool isKeptGenBankCode(int code);

} // namespace orbicle
