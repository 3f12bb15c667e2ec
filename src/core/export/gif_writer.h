#pragma once

#include "core/export/indexed_bitmap.h"
#include "core/model/result.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace orbicle {

/// Writes a GIF89a file: the logical screen with a global colour table of 2^bits entries from
/// the bitmap's palette, one image (LZW, minimum code size = bits, but 2 for 1-bit images),
/// the comment as a comment extension after the image, and the trailer.
///
/// Implementation notes: the image descriptor's packed byte is bits − 1 (no local table, not
/// interlaced). A 24-bit bitmap has no GIF form and raises XGraphError before anything is
/// written; so does any failed write.
void writeGif(std::ostream& out, const IndexedBitmap& bitmap, std::string_view comment);

/// Writes the GIF file through writeExportFile: replaced completely or not at all, with the
/// reason on failure (also for a bitmap that has no GIF form).
Result writeGifFile(const IndexedBitmap& bitmap, const std::string& path, std::string_view comment);

} // namespace orbicle
