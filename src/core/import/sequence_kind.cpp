/*
 * Decides what kind of molecule text looks like, and builds the byte table readers use to pick
 * sequence characters.
 */
#include "core/import/sequence_kind.h"

#include <algorithm>

namespace orbicle {

namespace {

constexpr std::string_view kSymbols = "_.-*?<>{}[]()!@#$%^&=+;:'/|`~\"\\";
constexpr std::string_view kAminoLetters = "ABCDEFGHIKLMNPQRSTVWXYZ*";
constexpr std::string_view kPrimaryNucleotides = "ACGTU";
constexpr std::string_view kProteinOnly = "EFIPQZ";
constexpr std::size_t kClassifyLimit = 300;

constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// Byte 0 stays false; bytes from 128 up match no letter or symbol.
constexpr std::array<bool, 256> makeSequenceCharTable() {
    std::array<bool, 256> table{};
    for (int code = 1; code < 256; ++code) {
        const char c = static_cast<char>(code);
        table[static_cast<std::size_t>(code)] = isLetter(c) || contains(kSymbols, c);
    }
    return table;
}

} // namespace

const std::array<bool, 256> kSequenceCharTable = makeSequenceCharTable();

bool isSequenceSymbol(char c) {
    return c != '\0' && contains(kSymbols, c);
}

SequenceKind classifySequence(std::string_view text) {
    // Classes: protein-only letters, ACGTU, other amino letters (including '*', caught there
    // before the symbol test) and foreign letters; digits and other bytes are ignored.
    int proteinOnly = 0, nucleotides = 0, aminos = 0, others = 0, tCount = 0, uCount = 0;
    const std::size_t n = std::min(text.size(), kClassifyLimit);
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c == '\0')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (contains(kProteinOnly, c)) {
            ++proteinOnly;
        } else if (contains(kPrimaryNucleotides, c)) {
            ++nucleotides;
            tCount += c == 'T';
            uCount += c == 'U';
        } else if (contains(kAminoLetters, c)) {
            ++aminos;
        } else if (contains(kSymbols, c)) {
            // sequence symbols say nothing about the kind
        } else if (isLetter(c)) {
            ++others;
        }
    }
    // Any foreign letter, such as J, makes Other, as does text with no counted letter.
    if (others > 0 || proteinOnly + aminos + nucleotides == 0)
        return SequenceKind::Other;
    if (proteinOnly > 0)
        return SequenceKind::AminoAcid;
    // Mixed text: "ACGTN" has 4 nucleotides against 1 other amino letter and is Nucleic, while
    // "ACDK" ties 2 to 2 and is AminoAcid.
    if (aminos > 0)
        return nucleotides > aminos ? SequenceKind::Nucleic : SequenceKind::AminoAcid;
    // Only ACGTU letters: more U than T gives Rna, so a tie, even zero to zero as in "ACG", gives
    // Dna.
    return uCount > tCount ? SequenceKind::Rna : SequenceKind::Dna;
}

} // namespace orbicle
