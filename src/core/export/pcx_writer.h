#pragma once

#include "core/export/indexed_bitmap.h"
#include "core/model/result.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace orbicle {

/// Writes a run-length encoded PCX file: the 128-byte header (version 2 for 1- and 4-bit
/// images, 5 for 8- and 24-bit), the rows top first with every plane of a row encoded on its
/// own, and for 8-bit images the 0x0C marker and the 256-entry palette.
///
/// Implementation notes: 4-bit rows become four bit planes (bit 0 first), 24-bit rows three
/// byte planes (red, green, blue). Bytes per line are not padded to an even count. Raises
/// XGraphError when a write fails.
void writePcx(std::ostream& out, const IndexedBitmap& bitmap);

/// Writes the PCX file through writeExportFile: replaced completely or not at all, with the
/// reason on failure.
Result writePcxFile(const IndexedBitmap& bitmap, const std::string& path);

/// The run-length coding of one line. At each position k counts the following bytes equal to
/// this one (at most 63): k > 0 gives 0xC0 | k and the byte and moves on by k, so the run's
/// last byte is coded again from there; k = 0 gives the byte alone, after 0xC1 when its two
/// top bits are set.
void encodePcxLine(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out);

} // namespace orbicle
