#pragma once

#include "core/export/indexed_bitmap.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// Writes a little-endian TIFF in one strip: the header, from offset 8 the depth's extra data
/// (8- and 4-bit: the colour map with 16-bit values, 24-bit: three bits-per-sample shorts),
/// the description with its 0 padded to an even length, the rows top first (PackBits up to
/// 8 bits, raw red-green-blue at 24 bits), then the image file directory, whose offset is
/// finally written at byte 4.
///
/// Implementation notes: the directory keeps the entries in a fixed order (the colour map
/// before the software and description texts, both of which point at the one description
/// string) and has no strip byte counts; readers take the strip up to the directory. A text
/// of 4 bytes or less is also held in the entry itself, where readers look for short values.
/// Raises XGraphError when a write fails.
void writeTiff(std::ostream& out, const IndexedBitmap& bitmap, std::string_view description);

/// Creates the file and writes the TIFF; false when the file cannot be created. Raises
/// XGraphError as writeTiff does, leaving the partial file for the caller to delete.
bool writeTiffFile(const IndexedBitmap& bitmap, const std::string& path,
                   std::string_view description);

/// PackBits coding of one row: runs of 2..128 equal bytes as (−(n − 1), byte), everything
/// else in literal groups of at most 127 bytes as (count − 1, bytes).
void encodePackBitsRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out);

} // namespace orbicle
