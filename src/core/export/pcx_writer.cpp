/*
 * Encodes an indexed bitmap as a run-length coded PCX stream. layoutFor derives the version, bits
 * per plane pixel, plane count and line length from the bitmap's depth, and writeHeader emits the
 * 128-byte header from that layout. writePcx then handles one row at a time: rowPlanes splits it
 * into planes, encodePcxLine codes each plane, and the row's bytes are written before the next row
 * starts. For 8-bit images the full palette follows the rows.
 */
#include "core/export/pcx_writer.h"

#include "core/export/byte_writer.h"
#include "core/export/export_file.h"

namespace orbicle {

namespace {

// A run count sits in the low six bits of the 0xC0 marker byte, so one pair can hold at most 63.
constexpr std::size_t kMaxRun = 63;

struct PcxLayout {
    std::uint8_t version;
    std::uint8_t bitsPerPlanePixel;
    std::uint8_t planes;
    std::uint16_t bytesPerPlaneLine;
    std::uint16_t paletteInfo;
};

// 1- and 4-bit lines pack one bit per pixel, so a 10-pixel row takes (10 + 7) / 8 = 2 bytes per
// plane. 8- and 24-bit lines take one byte per pixel per plane. Any depth other than 1, 4 or 8
// gets the three-plane layout.
PcxLayout layoutFor(const IndexedBitmap& bitmap) {
    const auto packed = static_cast<std::uint16_t>((bitmap.width() + 7) / 8);
    const auto width = static_cast<std::uint16_t>(bitmap.width());
    switch (bitmap.bitsPerPixel()) {
    case 1:
        return {2, 1, 1, packed, 1};
    case 4:
        return {2, 1, 4, packed, 1};
    case 8:
        return {5, 8, 1, width, 1};
    default:
        return {5, 8, 3, width, 0};
    }
}

void writeHeader(ByteWriter& w, const IndexedBitmap& bitmap, const PcxLayout& layout) {
    w.u8(10);
    w.u8(layout.version);
    w.u8(1);
    w.u8(layout.bitsPerPlanePixel);
    w.u16(0);
    w.u16(0);
    // The header stores the last column and row rather than the size, so a 640 x 480 image writes
    // 639 and 479.
    w.u16(static_cast<std::uint16_t>(bitmap.width() - 1));
    w.u16(static_cast<std::uint16_t>(bitmap.height() - 1));
    w.u32(0);
    // Only the first 16 palette entries fit here; an 8-bit image's full palette goes after the
    // rows.
    for (std::size_t i = 0; i < 16; ++i) {
        const ColorRef c = bitmap.paletteEntry(i);
        w.u8(redOf(c));
        w.u8(greenOf(c));
        w.u8(blueOf(c));
    }
    w.u8(0);
    w.u8(layout.planes);
    w.u16(layout.bytesPerPlaneLine);
    w.u16(layout.paletteInfo);
    // Pads the header to 128 bytes, since the fields written before this add up to 70.
    for (int i = 0; i < 58; ++i)
        w.u8(0);
}

/// The planes of one row, each `bytesPerPlaneLine` long, in file order.
std::vector<std::vector<std::uint8_t>> rowPlanes(const IndexedBitmap& bitmap, std::int32_t y,
                                                 const PcxLayout& layout) {
    const auto row = bitmap.row(y);
    const std::size_t lineBytes = layout.bytesPerPlaneLine;
    const auto width = static_cast<std::size_t>(bitmap.width());
    switch (bitmap.bitsPerPixel()) {
    case 1:
    case 8:
        // 1- and 8-bit rows are already a single plane in file layout; only the first
        // bytesPerPlaneLine bytes are taken.
        return {std::vector<std::uint8_t>(row.begin(),
                                          row.begin() + static_cast<std::ptrdiff_t>(lineBytes))};
    case 4: {
        std::vector<std::vector<std::uint8_t>> planes(4, std::vector<std::uint8_t>(lineBytes, 0));
        // Bit p of each 4-bit index goes to plane p, at the pixel's bit counted from the top of
        // its byte. For example, index 5 at x = 9 sets 0x40 in byte 1 of planes 0 and 2.
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t index = bitmap.pixel(static_cast<std::int32_t>(x), y);
            for (std::size_t p = 0; p < 4; ++p)
                if (index & (1u << p))
                    planes[p][x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
        return planes;
    }
    default: {
        std::vector<std::vector<std::uint8_t>> planes(3, std::vector<std::uint8_t>(width));
        // The byte at 3x + 2 goes to the first plane and the byte at 3x to the last, reversing
        // each pixel's three bytes so the planes come out red, green, blue.
        for (std::size_t x = 0; x < width; ++x) {
            planes[0][x] = row[3 * x + 2];
            planes[1][x] = row[3 * x + 1];
            planes[2][x] = row[3 * x];
        }
        return planes;
    }
    }
}

} // namespace

void encodePcxLine(std::span<const std::uint8_t> line, std::vector<std::uint8_t>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const std::uint8_t byte = line[i];
        std::size_t k = 0;
        while (k < kMaxRun && i + 1 + k < line.size() && line[i + 1 + k] == byte)
            ++k;
        if (k > 0) {
            out.push_back(static_cast<std::uint8_t>(0xC0 | k));
            out.push_back(byte);
            i += k;
        } else {
            // A lone byte of 0xC0 or above would be read as a count, so it is sent as a run of
            // one.
            if ((byte & 0xC0) == 0xC0)
                out.push_back(0xC1);
            out.push_back(byte);
            ++i;
        }
    }
}

void writePcx(std::ostream& out, const IndexedBitmap& bitmap) {
    ByteWriter w(out);
    const PcxLayout layout = layoutFor(bitmap);
    writeHeader(w, bitmap, layout);
    // The buffer is reused across rows and cleared for each one, so each write carries only that
    // row's planes.
    std::vector<std::uint8_t> encoded;
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        encoded.clear();
        for (const auto& plane : rowPlanes(bitmap, y, layout))
            encodePcxLine(plane, encoded);
        w.bytes(encoded);
    }
    // The 0x0C byte marks the start of the 256-entry palette that follows the image data.
    if (bitmap.bitsPerPixel() == 8) {
        w.u8(0x0C);
        for (std::size_t i = 0; i < 256; ++i) {
            const ColorRef c = bitmap.paletteEntry(i);
            w.u8(redOf(c));
            w.u8(greenOf(c));
            w.u8(blueOf(c));
        }
    }
}

Result writePcxFile(const IndexedBitmap& bitmap, const std::string& path) {
    return writeExportFile(path, [&](std::ostream& out) { writePcx(out, bitmap); });
}

} // namespace orbicle
