/*
 * Turns the first word of a GenBank line into a code: an index into the header table or, offset by
 * its base, into the qualifier or feature-key table. The rest of the line is kept as trimmed text.
 * The state chooses which tables are searched, and each row's flag says whether a field with that
 * code is kept.
 */
#include "core/import/genbank_tables.h"

#include "core/model/feature_keys.h"
#include "core/model/text_chars.h"

namespace orbicle {

const std::array<KeywordRow, 15> kGenBankHeaderKeywords = {{
    {"LOCUS", true},
    {"DEFINITION", true},
    {"ACCESSION", true},
    {"KEYWORDS", false},
    {"SOURCE", false},
    {"ORGANISM", false},
    {"REFERENCE", false},
    {"AUTHORS", false},
    {"TITLE", false},
    {"JOURNAL", false},
    {"STANDARD", false},
    {"COMMENT", false},
    {"FEATURES", false},
    {"BASE", true},
    {"ORIGIN", false},
}};

const std::array<KeywordRow, 11> kGenBankQualifiers = {{
    {"/product", true},
    {"/standard_name", true},
    {"/number", false},
    {"/citation", false},
    {"/type", false},
    {"/note", true},
    {"/codon_start", false},
    {"/translation", false},
    {"replace", false},
    {"join", true},
    {"complement", true},
}};

namespace {

constexpr std::size_t kMaxToken = 24;
constexpr std::size_t kMaxText = 120;

// Linear search for an exact match, giving the first matching row's index or -1.
template <std::size_t N>
int findWord(const std::array<KeywordRow, N>& table, std::string_view token) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].word == token)
            return static_cast<int>(i);
    return -1;
}

// The 120-character cap is taken after leading blanks are dropped and before trailing ones are, so
// cut text ends without blanks.
std::string cleanText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    text = text.substr(start, kMaxText);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Header keywords are searched in every state and win over a qualifier or feature key spelled the
// same. Qualifiers are searched only inside a feature, and feature keys only in the feature table
// or a feature.
int lookUpToken(std::string_view token, GenBankState state) {
    int index = findWord(kGenBankHeaderKeywords, token);
    if (index >= 0)
        return index;
    if (state == GenBankState::InFeature) {
        index = findWord(kGenBankQualifiers, token);
        if (index >= 0)
            return genbank::kQualifierBase + index;
    }
    if (state == GenBankState::InFeature || state == GenBankState::FeatureTable) {
        index = findWord(kFeatureKeys, token);
        if (index >= 0)
            return genbank::kFeatureKeyBase + index;
    }
    return genbank::kNoKeyword;
}

} // namespace

bool isKeptGenBankCode(int code) {
    // The ranges are tested from the qualifier base down, and an index past its table's end gives
    // false instead of reading beyond it; codes below zero are never kept.
    if (code >= genbank::kQualifierBase)
        return static_cast<std::size_t>(code - genbank::kQualifierBase) <
                   kGenBankQualifiers.size() &&
               kGenBankQualifiers[static_cast<std::size_t>(code - genbank::kQualifierBase)].kept;
    if (code >= genbank::kFeatureKeyBase)
        return static_cast<std::size_t>(code - genbank::kFeatureKeyBase) < kFeatureKeys.size() &&
               kFeatureKeys[static_cast<std::size_t>(code - genbank::kFeatureKeyBase)].kept;
    if (code >= 0)
        return static_cast<std::size_t>(code) < kGenBankHeaderKeywords.size() &&
               kGenBankHeaderKeywords[static_cast<std::size_t>(code)].kept;
    return false;
}

GenBankLine lookUpGenBankLine(std::string_view line, GenBankState state) {
    std::size_t start = 0;
    while (start < line.size() && isSpace(line[start]))
        ++start;
    std::size_t end = start;
    // A word also ends at '=' or '(' and after 24 characters: "/note=\"x\"" gives "/note" with
    // text "=\"x\"", and "join(1..5" gives "join".
    while (end < line.size() && !isSpace(line[end]) && line[end] != '=' && line[end] != '(' &&
           end - start < kMaxToken)
        ++end;
    GenBankLine result;
    result.code = lookUpToken(line.substr(start, end - start), state);
    // An unknown word keeps the whole line as text, since the line may be text continuing a field
    // rather than a keyword.
    result.text = cleanText(result.code == genbank::kNoKeyword ? line : line.substr(end));
    return result;
}

} // namespace orbicle
