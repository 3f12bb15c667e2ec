#pragma once

#include <array>
#include <string_view>

namespace orbicle {

/// What a piece of text looks like when read as sequence characters.
enum class SequenceKind { Other = 0, Dna = 1, Rna = 2, Nucleic = 3, AminoAcid = 4 };

/// Per byte: a letter or one of the sequence symbols. Readers look every character up here.
extern const std::array<bool, 256> kSequenceCharTable;

/// One of the 31 sequence symbols (gap, stop, alignment and listing marks).
bool isSequenceSymbol(char c);
/// A letter (A-Z, a-z) or a sequence symbol: what readers store as sequence.
inline bool isSequenceChar(char c) {
    return kSequenceCharTable[static_cast<unsigned char>(c)];
}
/// Classifies at most the first 300 characters of `text`.
SequenceKind classifySequence(std::string_view text);

} // namespace orbicle
