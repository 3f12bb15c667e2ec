#pragma once

#include "core/model/result.h"

#include <cstdint>
#include <string_view>

namespace orbicle {

/// Format codes of the sequence interchange formats, as detection returns them.
namespace seqformat {
constexpr std::int16_t kUnknown = 0;
constexpr std::int16_t kIntelliGenetics = 1;
constexpr std::int16_t kGenBank = 2;
constexpr std::int16_t kNbrf = 3;
constexpr std::int16_t kEmbl = 4;
constexpr std::int16_t kGcg = 5;
constexpr std::int16_t kStrider = 6;
constexpr std::int16_t kFitch = 7;
constexpr std::int16_t kPearson = 8;
constexpr std::int16_t kZuker = 9;
constexpr std::int16_t kOlsen = 10;
constexpr std::int16_t kPhylipSequential = 11;
constexpr std::int16_t kPhylipInterleaved = 12;
constexpr std::int16_t kPlain = 13;
constexpr std::int16_t kPir = 14;
constexpr std::int16_t kMsf = 15;
constexpr std::int16_t kAsn1 = 16;
constexpr std::int16_t kNexus = 17;
constexpr std::int16_t kCaretGenBank = 19;
constexpr std::int16_t kSnapGene = 20; ///< binary SnapGene .dna
constexpr std::int16_t kAsn1SeqEntry = 51;
constexpr std::int16_t kAsn1BioseqSet = 52;
} // namespace seqformat

/// The numeric error codes of detection and reading, as sequenceErrorCode gives them.
namespace seqerror {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kCannotOpen = -1;
constexpr std::int16_t kNoData = -2;
constexpr std::int16_t kOutOfMemory = -3;
constexpr std::int16_t kUnreadableFormat = -8;
} // namespace seqerror

/// A short English name of a format code ("GenBank", "Pearson (FASTA)", ...).
std::string_view sequenceFormatName(int format);

/// Whether the readers can read a format code (1..20 except 16 and 18).
bool isReadableSequenceFormat(int format);

/// The numeric code of a detection or read outcome: 0 for Ok, -1 when the file could not be
/// used, -2 when it holds no data, -3 when memory ran out, -8 for a format that cannot be read.
std::int16_t sequenceErrorCode(const Result& outcome);

} // namespace orbicle
