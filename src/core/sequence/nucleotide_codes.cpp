/*
 * Maps nucleotide letters to four-bit base masks through a 256-entry table built at compile time.
 * Complements are found by swapping mask bits and looking the new mask up in the code-by-mask
 * array, so every complement comes out as the upper-case code of that mask before the case of the
 * input is put back.
 */
#include "core/sequence/nucleotide_codes.h"

#include <array>

namespace orbicle {

namespace {

/// Upper-case codes by their base mask; index 0 is no base.
constexpr char kCodeOfMask[16] = {'\0', 'A', 'C', 'M', 'G', 'R', 'S', 'V',
                                  'T',  'W', 'Y', 'H', 'K', 'D', 'B', 'N'};

// Each of the 15 nonzero masks sets its letter in both cases; a character never set keeps mask 0,
// which the functions below read as no code.
constexpr std::array<BaseMask, 256> makeMaskTable() {
    std::array<BaseMask, 256> table{};
    for (int mask = 1; mask < 16; ++mask) {
        const char upper = kCodeOfMask[mask];
        table[static_cast<unsigned char>(upper)] = static_cast<BaseMask>(mask);
        table[static_cast<unsigned char>(upper - 'A' + 'a')] = static_cast<BaseMask>(mask);
    }
    // U and u are set after the loop, so they share T's mask without taking T's place in the
    // code-by-mask array.
    table['U'] = kBaseT;
    table['u'] = kBaseT;
    return table;
}

constexpr std::array<BaseMask, 256> kMaskTable = makeMaskTable();

/// The mask of the complementary bases: A and T swap, C and G swap.
BaseMask complementMask(BaseMask mask) {
    // Each bit moves to its partner's place: A (bit 0) and T (bit 3) shift by three, C and G by
    // one; mask 5 (A|G) becomes 8|2 = 10 (T|C).
    return static_cast<BaseMask>(((mask & kBaseA) << 3) | ((mask & kBaseT) >> 3) |
                                 ((mask & kBaseC) << 1) | ((mask & kBaseG) >> 1));
}

} // namespace

BaseMask baseMask(char code) {
    return kMaskTable[static_cast<unsigned char>(code)];
}

bool isNucleotideCode(char code) {
    return baseMask(code) != 0;
}

char complementCode(char code) {
    const BaseMask mask = baseMask(code);
    if (mask == 0)
        return code;
    const char upper = kCodeOfMask[complementMask(mask)];
    return (code >= 'a' && code <= 'z') ? static_cast<char>(upper - 'A' + 'a') : upper;
}

std::string reverseComplement(std::string_view bases) {
    std::string other(bases.size(), '\0');
    for (std::size_t i = 0; i < bases.size(); ++i)
        other[bases.size() - 1 - i] = complementCode(bases[i]);
    return other;
}

} // namespace orbicle
