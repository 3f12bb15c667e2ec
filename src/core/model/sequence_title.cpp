#include "core/model/sequence_title.h"

#include "core/model/sequence_data.h"

#include <array>
#include <cctype>
#include <string_view>

namespace orbicle {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower;
    for (const char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

/// Words of a definition that follow "plasmid" or "vector" without naming it.
bool isCommonWord(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kWords = {
        "dna", "rna", "sequence", "backbone", "construct", "genome", "clone"};
    const std::string lower = lowerCase(word);
    for (const std::string_view common : kWords)
        if (lower == common)
            return true;
    return false;
}

/// A plasmid's name as biologists write it: a short word with a digit or a capital after its
/// first letter (pBR322, pUC19, pPCP1, RSF1010), not a plain word ("with", "for").
bool looksLikePlasmidName(std::string_view word) {
    constexpr std::size_t kLongestName = 30;
    if (word.size() < 2 || word.size() > kLongestName || isCommonWord(word))
        return false;
    for (std::size_t i = 1; i < word.size(); ++i)
        if (isDigit(word[i]) || isUpper(word[i]))
            return true;
    return false;
}

/// An accession rather than a name: letters, an optional underscore and at least five digits,
/// with an optional version (U49845, NC_005816.1, CP000001).
bool looksLikeAccession(std::string_view word) {
    std::size_t at = 0;
    while (at < word.size() && std::isalpha(static_cast<unsigned char>(word[at])))
        ++at;
    if (at == 0 || at > 6)
        return false;
    if (at < word.size() && word[at] == '_')
        ++at;
    const std::size_t digitsFrom = at;
    while (at < word.size() && isDigit(word[at]))
        ++at;
    if (at - digitsFrom < 5)
        return false;
    if (at < word.size() && word[at] == '.') {
        ++at;
        while (at < word.size() && isDigit(word[at]))
            ++at;
    }
    return at == word.size();
}

/// The word after "plasmid" or "vector" in a definition, when it is a name: "Cloning vector
/// pBR322, complete sequence." gives pBR322.
std::string nameFromDefinition(std::string_view definition) {
    std::string_view previous;
    std::size_t at = 0;
    while (at < definition.size()) {
        while (at < definition.size() && std::isspace(static_cast<unsigned char>(definition[at])))
            ++at;
        std::size_t end = at;
        while (end < definition.size() &&
               !std::isspace(static_cast<unsigned char>(definition[end])))
            ++end;
        std::string_view word = definition.substr(at, end - at);
        while (!word.empty() &&
               std::string_view(",.;:)").find(word.back()) != std::string_view::npos)
            word.remove_suffix(1);
        const std::string before = lowerCase(previous);
        if ((before == "plasmid" || before == "vector") && looksLikePlasmidName(word))
            return std::string(word);
        previous = word;
        at = end;
    }
    return {};
}

} // namespace

std::string mapTitleOf(const SequenceData& sequence) {
    if (std::string named = nameFromDefinition(sequence.definition); !named.empty())
        return named;
    // A GenBank name may come with the rest of its LOCUS line; the name is its first word.
    // An EMBL ID line's name ends in ';'.
    std::string name = sequence.name.substr(0, sequence.name.find_first_of(" \t;"));
    const std::string lower = lowerCase(name);
    const bool placeholder = lower.empty() || lower == "." || lower == "exported" ||
                             lower == "untitled" || lower == "unnamed" || lower == "unknown";
    if (!placeholder && !looksLikeAccession(name))
        return name;
    std::string file = sequence.sourceFile;
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    const std::size_t dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        file.erase(dot);
    if (!file.empty())
        return file;
    return name.empty() || placeholder ? sequence.definition : name;
}

} // namespace orbicle
