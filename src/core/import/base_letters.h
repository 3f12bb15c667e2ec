#pragma once

#include <string>
#include <string_view>

namespace orbicle {

/// The letters a DNA sequence is written with: the bases and the ambiguity codes, either case.
inline constexpr std::string_view kBaseLetters = "ACGTURYMKSWBDHVNacgturymkswbdhvn";

/// For a sequence that holds characters that are no bases (gaps, stops, digits): a warning
/// naming how many there are and which, "the sequence holds 3 characters that are no bases:
/// "-*"". Empty when every character is a base.
std::string nonBaseWarning(std::string_view sequence);

} // namespace orbicle
