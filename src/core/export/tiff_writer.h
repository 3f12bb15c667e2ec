#pragma once

#include "core/export/indexed_bitmap.h"
#include "core/model/result.h"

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
/// Implementation notes: the directory lists its entries in ascending tag order and gives the
/// strip's byte count. The software and description entries both point at the one
/// description string; their count is its characters and the terminating 0, without the pad
/// byte. A text of 4 bytes or less is also held in the entry itself, where readers look for
/// short values. Raises XGraphError when a write fails.
void writeTiff(std::ostream& out, const IndexedBitmap& bitmap, std::string_view description);

/// Writes the TIFF file through writeExportFile: replaced completely or not at all, with the
/// reason on failure.
Result writeTiffFile(const IndexedBitmap& bitmap, const std::string& path,
                     std::string_view description);

/// PackBits coding of one row: runs of 2..128 equal bytes as (−(n − 1), byte), everything
/// else in literal groups of at most 127 bytes as (count − 1, bytes).
void encodePackBitsRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out);

} // namespace orbicle
