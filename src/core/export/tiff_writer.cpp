/*
 * Writes a 1-, 4-, 8- or 24-bit bitmap as a single-strip little-endian TIFF in one forward pass.
 * writeTiff emits the 8-byte header with a zero directory offset, then writeExtraData's block, the
 * padded description and the encoded rows. The strip size is only known after the rows, so the
 * directory from directoryFor goes last and its offset is patched into byte 4. Directory offsets
 * come from the writer's position, so reordering these writes would make them point at the wrong
 * bytes.
 */
#include "core/export/tiff_writer.h"

#include "core/export/byte_writer.h"
#include "core/export/export_file.h"

namespace orbicle {

namespace {

// A run is stored with a negated count of the following equal bytes, so one run covers at most 128
// bytes.
constexpr std::size_t kMaxPackBitsRun = 127;
// Literal groups are flushed at 127 bytes, so their count byte is at most 126.
constexpr std::size_t kMaxLiteral = 127;

enum TiffType : std::uint16_t { kText = 2, kShort = 3, kLong = 4 };

// One 12-byte directory record. value holds the data itself when it fits in four bytes, and
// otherwise its file offset.
struct DirectoryEntry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value;
};

/// The text field: description, its terminating 0 and a pad 0 to an even length.
std::string paddedText(std::string_view description) {
    // For example, "map" becomes "map\0" and "maps" becomes "maps\0\0".
    std::string text(description);
    text.push_back('\0');
    if (text.size() % 2 != 0)
        text.push_back('\0');
    return text;
}

void writeExtraData(ByteWriter& w, const IndexedBitmap& bitmap) {
    const int bits = bitmap.bitsPerPixel();
    // At 24 bits, offset 8 holds three shorts of 8, which the count-3 entry in the directory
    // points at.
    if (bits == 24) {
        for (int i = 0; i < 3; ++i)
            w.u16(8);
        return;
    }
    // 1-bit images carry no colour map, so the description starts straight at offset 8.
    if (bits == 1)
        return;
    // There are 16 entries at 4 bits and 256 at 8. All reds come first, then all greens, then all
    // blues, each moved to the high byte (0xAB becomes 0xAB00), which gives 3 << bits shorts.
    const std::size_t entries = std::size_t(1) << bits;
    for (auto part : {redOf, greenOf, blueOf})
        for (std::size_t i = 0; i < entries; ++i)
            w.u16(static_cast<std::uint16_t>(part(bitmap.paletteEntry(i)) << 8));
}

void writeRows(ByteWriter& w, const IndexedBitmap& bitmap) {
    std::vector<std::uint8_t> encoded;
    const std::size_t dataBytes = bitmap.rowDataBytes();
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        const auto row = bitmap.row(y);
        encoded.clear();
        // 24-bit rows are written uncoded, with each pixel's three bytes reversed.
        if (bitmap.bitsPerPixel() == 24) {
            for (std::size_t x = 0; x < dataBytes; x += 3) {
                encoded.push_back(row[x + 2]);
                encoded.push_back(row[x + 1]);
                encoded.push_back(row[x]);
            }
        } else {
            // Only the first rowDataBytes bytes of each row are coded.
            encodePackBitsRow(row.first(dataBytes), encoded);
        }
        w.bytes(encoded);
    }
}

/// Value field of a text entry: the offset, or the bytes themselves when they fit.
std::uint32_t textValue(const std::string& text, std::uint32_t count, std::uint32_t offset) {
    // More than four bytes don't fit in the value field, so it holds the text's offset instead.
    if (count > 4)
        return offset;
    std::uint32_t value = 0;
    // Short text is packed with its first character in the lowest byte, matching the file's byte
    // order.
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint32_t(static_cast<std::uint8_t>(text[i])) << (8 * i);
    return value;
}

/// The entries of the one directory, in ascending tag order as readers require.
std::vector<DirectoryEntry> directoryFor(const IndexedBitmap& bitmap, std::string_view description,
                                         const std::string& text, std::uint32_t textOffset,
                                         std::uint32_t stripBytes) {
    const auto width = static_cast<std::uint32_t>(bitmap.width());
    const auto height = static_cast<std::uint32_t>(bitmap.height());
    // The rows start right after the padded text, because writeTiff writes them in that order.
    const std::uint32_t stripOffset = textOffset + static_cast<std::uint32_t>(text.size());
    // A text's count is its characters and the terminating 0; the pad byte is not counted.
    const auto textCount = static_cast<std::uint32_t>(description.size() + 1);
    const std::uint32_t textField = textValue(text, textCount, textOffset);
    const DirectoryEntry software{305, kText, textCount, textField};
    const DirectoryEntry imageDescription{270, kText, textCount, textField};
    const DirectoryEntry stripByteCounts{279, kLong, 1, stripBytes};
    switch (bitmap.bitsPerPixel()) {
    case 1:
        // Every case keeps ascending tag order; the shared description and software entries are
        // slotted in by their tags.
        return {{255, kShort, 1, 1},
                {256, kShort, 1, width},
                {257, kShort, 1, height},
                {258, kShort, 1, 1},
                {259, kShort, 1, 32773},
                {262, kShort, 1, 1},
                imageDescription,
                {273, kLong, 1, stripOffset},
                stripByteCounts,
                {284, kShort, 1, 1},
                software};
    case 4:
    case 8: {
        const auto bits = static_cast<std::uint32_t>(bitmap.bitsPerPixel());
        // The last entry's value 8 is the offset where writeExtraData put the colour map. Its
        // count, 3 << bits, matches the shorts written there: 48 at 4 bits, 768 at 8.
        return {{255, kShort, 1, 1},
                {256, kShort, 1, width},
                {257, kShort, 1, height},
                {258, kShort, 1, bits},
                {259, kShort, 1, 32773},
                {262, kShort, 1, 3},
                imageDescription,
                {273, kLong, 1, stripOffset},
                stripByteCounts,
                {284, kShort, 1, 1},
                software,
                {320, kShort, 3u << bits, 8}};
    }
    default:
        // Here the count-3 entry with value 8 points at the three shorts of 8 at offset 8.
        return {{254, kShort, 1, 0},
                {256, kShort, 1, width},
                {257, kShort, 1, height},
                {258, kShort, 3, 8},
                {259, kShort, 1, 1},
                {262, kShort, 1, 2},
                imageDescription,
                {273, kLong, 1, stripOffset},
                {277, kShort, 1, 3},
                {278, kLong, 1, height},
                stripByteCounts,
                {284, kShort, 1, 1},
                software};
    }
}

// The directory is a 16-bit entry count, 12 bytes per entry, then a zero next-directory offset
// that ends the chain.
void writeDirectory(ByteWriter& w, const std::vector<DirectoryEntry>& entries) {
    w.u16(static_cast<std::uint16_t>(entries.size()));
    for (const auto& entry : entries) {
        w.u16(entry.tag);
        w.u16(entry.type);
        w.u32(entry.count);
        w.u32(entry.value);
    }
    w.u32(0);
}

} // namespace

// For example, 5 5 5 9 gives k = 2 at index 0, which writes 0xFE 5 and jumps to index 3. The lone
// 9 is buffered and flushed at the end as 0x00 9.
void encodePackBitsRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> literal;
    const auto flushLiteral = [&] {
        if (literal.empty())
            return;
        out.push_back(static_cast<std::uint8_t>(literal.size() - 1));
        out.insert(out.end(), literal.begin(), literal.end());
        literal.clear();
    };
    std::size_t i = 0;
    while (i < row.size()) {
        const std::uint8_t byte = row[i];
        std::size_t k = 0;
        while (k < kMaxPackBitsRun && i + 1 + k < row.size() && row[i + 1 + k] == byte)
            ++k;
        if (k == 0) {
            literal.push_back(byte);
            if (literal.size() == kMaxLiteral)
                flushLiteral();
            ++i;
        } else {
            // Pending literals must go out before the run so the bytes stay in order.
            flushLiteral();
            out.push_back(static_cast<std::uint8_t>(-static_cast<int>(k)));
            out.push_back(byte);
            i += k + 1;
        }
    }
    flushLiteral();
}

void writeTiff(std::ostream& out, const IndexedBitmap& bitmap, std::string_view description) {
    ByteWriter w(out);
    w.text("II");
    w.u16(42);
    // A placeholder for the directory offset, patched once the directory's position is known.
    w.u32(0);
    writeExtraData(w, bitmap);
    const auto textOffset = static_cast<std::uint32_t>(w.position());
    const std::string text = paddedText(description);
    w.text(text);
    writeRows(w, bitmap);
    const auto directoryOffset = static_cast<std::uint32_t>(w.position());
    // Everything between the end of the text and the directory is row data, so this is the strip's
    // length. For a 1-bit image with description "map", the text starts at 8 and is 4 bytes long;
    // rows coding to 20 bytes put the directory at 32 and give stripBytes 20.
    const std::uint32_t stripBytes =
        directoryOffset - textOffset - static_cast<std::uint32_t>(text.size());
    writeDirectory(w, directoryFor(bitmap, description, text, textOffset, stripBytes));
    w.patchU32(4, directoryOffset);
}

Result writeTiffFile(const IndexedBitmap& bitmap, const std::string& path,
                     std::string_view description) {
    return writeExportFile(path, [&](std::ostream& out) { writeTiff(out, bitmap, description); });
}

} // namespace orbicle
