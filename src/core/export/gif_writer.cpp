/*
 * Encodes an IndexedBitmap as GIF89a. writeGif checks the depth before writing anything. It then
 * emits the screen and colour table, the LZW image, the comment extension and the trailer, in that
 * order, through one ByteWriter. writeGifFile runs writeGif under writeExportFile.
 */
#include "core/export/gif_writer.h"

#include "core/export/byte_writer.h"
#include "core/export/export_file.h"
#include "core/export/gif_lzw_encoder.h"
#include "core/export/xgraph_error.h"

#include <algorithm>

namespace orbicle {

namespace {

constexpr int kMaxGifBits = 9;

void writeScreenAndColourTable(ByteWriter& w, const IndexedBitmap& bitmap) {
    const int bits = bitmap.bitsPerPixel();
    w.text("GIF89a");
    w.u16(static_cast<std::uint16_t>(bitmap.width()));
    w.u16(static_cast<std::uint16_t>(bitmap.height()));
    // Sets the global-table flag, the colour resolution and the table size; for 4 bits this gives
    // 0x80 | 0x30 | 3 = 0xB3 and 16 entries.
    w.u8(static_cast<std::uint8_t>(0x80 | ((bits - 1) << 4) | ((bits - 1) & 7)));
    w.u8(0); // background colour index
    w.u8(0); // pixel aspect ratio
    // paletteEntry returns black past the bitmap's own table, so all 2^bits entries are written
    // even when that table is shorter.
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i) {
        const ColorRef c = bitmap.paletteEntry(i);
        w.u8(redOf(c));
        w.u8(greenOf(c));
        w.u8(blueOf(c));
    }
}

void writeImage(ByteWriter& w, const IndexedBitmap& bitmap) {
    const int bits = bitmap.bitsPerPixel();
    w.u8(0x2C);
    w.u16(0);
    w.u16(0);
    w.u16(static_cast<std::uint16_t>(bitmap.width()));
    w.u16(static_cast<std::uint16_t>(bitmap.height()));
    w.u8(static_cast<std::uint8_t>(bits - 1));
    // A GIF minimum code size is at least 2, so 1-bit images are coded as if 2 bits wide.
    const int codeSize = bits == 1 ? 2 : bits;
    w.u8(static_cast<std::uint8_t>(codeSize));
    GifLzwEncoder encoder(w, codeSize);
    for (std::int32_t y = 0; y < bitmap.height(); ++y)
        for (std::int32_t x = 0; x < bitmap.width(); ++x)
            encoder.addPixel(bitmap.pixel(x, y));
    encoder.finish();
}

void writeComment(ByteWriter& w, std::string_view comment) {
    w.u8(0x21);
    w.u8(0xFE);
    // Only a rest of 256 or more bytes splits off a 255-byte block, so a rest of exactly 255 still
    // forms the last block; 300 bytes give blocks of 255 and 45.
    while (comment.size() >= 256) {
        w.u8(255);
        w.text(comment.substr(0, 255));
        comment.remove_prefix(255);
    }
    // An empty rest would read as the terminator, so it gets no block of its own.
    if (!comment.empty()) {
        w.u8(static_cast<std::uint8_t>(comment.size()));
        w.text(comment);
    }
    w.u8(0);
}

} // namespace

void writeGif(std::ostream& out, const IndexedBitmap& bitmap, std::string_view comment) {
    if (bitmap.bitsPerPixel() > kMaxGifBits)
        throw XGraphError::unsupportedImage();
    ByteWriter w(out);
    writeScreenAndColourTable(w, bitmap);
    writeImage(w, bitmap);
    writeComment(w, comment);
    w.u8(0x3B);
}

Result writeGifFile(const IndexedBitmap& bitmap, const std::string& path,
                    std::string_view comment) {
    return writeExportFile(path, [&](std::ostream& out) { writeGif(out, bitmap, comment); });
}

} // namespace orbicle
