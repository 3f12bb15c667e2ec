#pragma once

#include <cctype>

namespace orbicle {

/// The complementary base of A, C, G, T or U (either case; U pairs with A), or `otherwise`
/// for any other character.
inline char complementBase(char base, char otherwise) {
    switch (std::toupper(static_cast<unsigned char>(base))) {
    case 'A':
        return 'T';
    case 'C':
        return 'G';
    case 'G':
        return 'C';
    case 'T':
    case 'U':
        return 'A';
    default:
        return otherwise;
    }
}

} // namespace orbicle
