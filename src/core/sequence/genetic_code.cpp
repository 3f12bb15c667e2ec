/*
 * Builds genetic codes as lookup tables indexed by the base masks of a codon's three letters. The
 * constructor visits all 4096 mask combinations and, for each, every single-base codon it stands
 * for, reading amino acid and start mark from 64-letter strings in T, C, A, G order. byNumber
 * hands out the two tables, each built once on first use.
 */
#include "core/sequence/genetic_code.h"

namespace orbicle {

namespace {

/// The NCBI tables list codons with the bases in the order T, C, A, G, the first base slowest.
constexpr BaseMask kTableOrder[4] = {kBaseT, kBaseC, kBaseA, kBaseG};

constexpr std::string_view kStandardAminoAcids =
    "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
constexpr std::string_view kStandardStarts =
    "---M------**--*----M---------------M----------------------------";
constexpr std::string_view kBacterialStarts =
    "---M------**--*----M------------MMMM---------------M------------";

/// The position of a single base in the table order.
int tableIndex(BaseMask base) {
    for (int i = 0; i < 4; ++i)
        if (kTableOrder[i] == base)
            return i;
    return -1;
}

} // namespace

const GeneticCode* GeneticCode::byNumber(int number) {
    static const GeneticCode standard(1, kStandardAminoAcids, kStandardStarts);
    static const GeneticCode bacterial(11, kStandardAminoAcids, kBacterialStarts);
    switch (number) {
    case 1:
        return &standard;
    case 11:
        return &bacterial;
    default:
        return nullptr;
    }
}

GeneticCode::GeneticCode(int number, std::string_view aminoAcids, std::string_view starts)
    : number_(number) {
    constexpr BaseMask kSingles[4] = {kBaseA, kBaseC, kBaseG, kBaseT};
    // masks packs the three 4-bit masks, first letter in the high bits, the same index entry()
    // computes.
    for (int masks = 0; masks < 4096; ++masks) {
        const BaseMask m[3] = {BaseMask(masks >> 8), BaseMask((masks >> 4) & 15),
                               BaseMask(masks & 15)};
        Entry& e = entries_[std::size_t(masks)];
        // A zero mask, a letter that is no code, keeps the default entry: 'X', no stop, no start.
        if (m[0] == 0 || m[1] == 0 || m[2] == 0)
            continue;
        char shared = '\0';
        bool allStop = true, allStart = true, mixed = false;
        for (BaseMask b0 : kSingles) {
            for (BaseMask b1 : kSingles) {
                for (BaseMask b2 : kSingles) {
                    if (!(m[0] & b0) || !(m[1] & b1) || !(m[2] & b2))
                        continue;
                    // T, C, A, G are 0 to 3, so ATG is at 2 * 16 + 0 * 4 + 3 = 35.
                    const int index = tableIndex(b0) * 16 + tableIndex(b1) * 4 + tableIndex(b2);
                    const char aminoAcid = aminoAcids[std::size_t(index)];
                    // mixed is set at the first codon whose amino acid differs from the one
                    // before; while it stays false, every codon seen shares one amino acid.
                    mixed = mixed || (shared != '\0' && shared != aminoAcid);
                    shared = aminoAcid;
                    allStop = allStop && aminoAcid == '*';
                    allStart = allStart && starts[std::size_t(index)] == 'M';
                }
            }
        }
        e.aminoAcid = mixed ? 'X' : shared;
        e.stop = allStop;
        e.start = allStart;
        // atg holds only for the exact masks of A, T and G, so an ambiguous codon that includes
        // ATG is not counted as one.
        e.atg = m[0] == kBaseA && m[1] == kBaseT && m[2] == kBaseG;
    }
}

} // namespace orbicle
