#pragma once

#include <string>
#include <string_view>

namespace orbicle {

/// The bases in upper case (U read as T).
std::string upperDna(std::string_view bases);
/// Whether every character is A, C, G or T in either case (U too), and there is at least one.
bool isPlainDna(std::string_view bases);
/// The first character that is not A, C, G, T or U, as an index, or npos.
std::size_t firstNonBase(std::string_view bases);
/// The fraction of G and C among the bases, 0 for none.
double gcFraction(std::string_view bases);

} // namespace orbicle
