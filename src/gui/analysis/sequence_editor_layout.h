#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle::sequence_editor {

/// The editor shows 50 bases a line: seven columns for the line number, then five groups of
/// ten bases, each group followed by one empty column.
inline constexpr std::int32_t kBasesPerLine = 50;
inline constexpr int kNumberColumns = 7;
inline constexpr int kGroupSize = 10;
inline constexpr int kLineColumns = 62;

/// What may be typed or pasted as a base: the IUPAC codes, X and the gap sign, in either case.
inline constexpr std::string_view kAcceptedBases = "ABCDGHKMRSTUVWXYabcdghkmrstuvwxy-";
/// What a search pattern may hold: bases and ambiguity codes, N included, no X, U or gap.
inline constexpr std::string_view kSearchLetters = "ACGTRYMKSWBDHVNacgtrymkswbdhvn";

bool isAcceptedBase(char c);
/// Pasted text up to its first zero, every character that is not an accepted base made "-".
std::string filterPastedText(std::u16string_view text);

/// The line (from 0) that shows a position; the position after a full line starts the next.
std::int32_t lineOf(std::int32_t position);
/// The character column of a position within its line.
int columnOf(std::int32_t position);
/// The number of lines for a sequence: one more than its full lines.
std::int32_t lineCount(std::int32_t length);
/// The position in front of a character cell: column `column` of line `line`, at most `length`.
std::int32_t positionAt(int column, std::int32_t line, std::int32_t length);

} // namespace orbicle::sequence_editor
