#pragma once

#include "core/import/text_lines.h"

#include <cstdint>
#include <string_view>

namespace orbicle {

// How a file of several GenBank records divides into records. Every reader of GenBank files
// splits them by these rules, so entry N means the same record everywhere.

/// A line starting with "//" ends a record. A "//" elsewhere in a line (a URL in a comment)
/// does not.
bool isGenBankRecordEnd(std::string_view line);

/// A line starting with "LOCUS" starts a record; it also ends the record before it when that
/// one had a LOCUS line and no "//".
bool isGenBankRecordStart(std::string_view line);

/// Moves `lines` (before its first line) to the first line of record `entry`, counted from 1;
/// the first record starts at the beginning of the text, each further one at a LOCUS line.
/// Returns false when the text holds fewer records; `recordsSeen` then says how many it holds.
bool skipToGenBankRecord(TextLines& lines, std::int32_t entry, std::int32_t& recordsSeen);

} // namespace orbicle
