#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// The bases a nucleotide letter stands for, one bit each: A 1, C 2, G 4, T 8. U counts as T.
using BaseMask = std::uint8_t;

constexpr BaseMask kBaseA = 1;
constexpr BaseMask kBaseC = 2;
constexpr BaseMask kBaseG = 4;
constexpr BaseMask kBaseT = 8;
constexpr BaseMask kAnyBase = 15;

/// The bases an IUPAC nucleotide code stands for (either case; U as T); 0 for any other
/// character (X, '-', digits ...), which stands for no known base.
BaseMask baseMask(char code);

/// Whether the character is one of the IUPAC nucleotide codes A C G T U R Y S W K M B D H V N,
/// in either case.
bool isNucleotideCode(char code);

/// The code of the complementary bases (R for Y, B for V, ...), in the case given; U becomes A,
/// and a character that is no code stays as it is.
char complementCode(char code);

/// The other strand read 5' to 3': the complements in reverse order.
std::string reverseComplement(std::string_view bases);

} // namespace orbicle
