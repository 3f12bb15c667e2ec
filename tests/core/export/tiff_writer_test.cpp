/*
 * Tests the TIFF writer: first encodePackBitsRow's run and literal rule, then whole files for 8-,
 * 4-, 1- and 24-bit bitmaps. tiffBytes writes a bitmap with a description text to a string stream.
 * directory() follows the 32-bit offset at byte 4 to the entry count. It reads each 12-byte entry
 * as tag, type, count and value, so whole directories can be compared with operator== and printed
 * with operator<<. The layout tests check that colour map, text, rows and directory follow one
 * another in that order. They also check that the entries' offsets point at those parts.
 */
#include "core/export/tiff_writer.h"
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using test::Bytes;
using test::bytesOf;
using test::slice;
using test::u16At;
using test::u32At;

Bytes tiffBytes(const IndexedBitmap& bitmap, std::string_view text = "Created by Orbicle") {
    std::ostringstream out;
    writeTiff(out, bitmap, text);
    return test::toBytes(out.str());
}

struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count, value;
    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Entry& e) {
        return os << "{" << e.tag << ", " << e.type << ", " << e.count << ", " << e.value << "}";
    }
};

std::vector<Entry> directory(const Bytes& tiff) {
    const std::uint32_t at = u32At(tiff, 4);
    std::vector<Entry> entries;
    for (std::uint16_t i = 0; i < u16At(tiff, at); ++i) {
        // Entries follow the 2-byte count, 12 bytes each.
        const std::size_t e = at + 2 + 12u * i;
        entries.push_back(
            {u16At(tiff, e), u16At(tiff, e + 2), u32At(tiff, e + 4), u32At(tiff, e + 8)});
    }
    return entries;
}

Bytes packBits(const Bytes& row) {
    Bytes out;
    encodePackBitsRow(row, out);
    return out;
}

TEST(TiffWriter, PackBitsRule) {
    Bytes distinct(130);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        distinct[i] = static_cast<std::uint8_t>(i);
    // 130 distinct bytes need a literal of 127 (count byte 126) and then one of 3 (count byte 2).
    Bytes literal127 = bytesOf({126});
    literal127.insert(literal127.end(), distinct.begin(), distinct.begin() + 127);
    literal127.insert(literal127.end(), {2, 127, 128, 129});

    struct Case {
        const char* name;
        Bytes row;
        Bytes encoded;
    };
    // A run of n is written as 1 − n in a signed byte, so 3 gives 0xFE and 128 gives 0x81. A
    // literal of n bytes is preceded by n − 1. Even a run of two is written as a run, and 129
    // copies need a run of 128 plus a one-byte literal.
    const Case cases[] = {
        {"run of three", bytesOf({5, 5, 5}), bytesOf({0xFE, 5})},
        {"literals", bytesOf({1, 2, 3}), bytesOf({2, 1, 2, 3})},
        {"run then literal", bytesOf({1, 1, 2}), bytesOf({0xFF, 1, 0, 2})},
        {"literal then run", bytesOf({2, 1, 1}), bytesOf({0, 2, 0xFF, 1})},
        {"run of 128", Bytes(128, 7), bytesOf({0x81, 7})},
        {"run of 129", Bytes(129, 7), bytesOf({0x81, 7, 0, 7})},
        {"literal groups of 127", distinct, literal127},
        {"single", bytesOf({9}), bytesOf({0, 9})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(packBits(c.row), c.encoded) << c.name;
}

TEST(TiffWriter, EightBitLayout) {
    IndexedBitmap bitmap(3, 2, 8);
    bitmap.setColorTable({makeColor(0x12, 0x34, 0x56), makeColor(0xFF, 0x80, 0x01)});
    bitmap.setPixel(0, 0, 1);
    bitmap.setPixel(1, 1, 1);
    bitmap.setPixel(2, 1, 1);
    const Bytes tiff = tiffBytes(bitmap);

    EXPECT_EQ(slice(tiff, 0, 4), bytesOf({'I', 'I', 42, 0}));
    // Colour map: 256 reds, greens, blues, each value in the high byte.
    EXPECT_EQ(slice(tiff, 8, 4), bytesOf({0, 0x12, 0, 0xFF}));
    // Each 256-entry table is 512 bytes, so greens start at 8 + 512 and blues at 8 + 1024.
    EXPECT_EQ(slice(tiff, 8 + 512, 4), bytesOf({0, 0x34, 0, 0x80}));
    EXPECT_EQ(slice(tiff, 8 + 1024, 4), bytesOf({0, 0x56, 0, 0x01}));
    const std::string text = "Created by Orbicle";
    Bytes expectedText(text.begin(), text.end());
    expectedText.insert(expectedText.end(), {0, 0});
    // The colour map ends at 8 + 1536 = 1544. 18 characters, the 0 and a pad byte make 20 bytes,
    // so the rows start at 1564.
    EXPECT_EQ(slice(tiff, 1544, 20), expectedText);
    // Row 1 is 1 0 0: a literal 1 and a run of two zeros; row 2 is 0 1 1.
    const Bytes rows = bytesOf({0, 1, 0xFF, 0, /* row 2 */ 0, 0, 0xFF, 1});
    EXPECT_EQ(slice(tiff, 1564, rows.size()), rows);

    const std::uint32_t ifd = u32At(tiff, 4);
    // Two rows of 4 bytes each put the directory at 1572.
    EXPECT_EQ(ifd, 1564 + rows.size()); // right behind the last row
    // Ascending tags; a text counts its 18 characters and the 0, not the pad byte.
    const std::vector<Entry> expected = {{255, 3, 1, 1},     {256, 3, 1, 3},     {257, 3, 1, 2},
                                         {258, 3, 1, 8},     {259, 3, 1, 32773}, {262, 3, 1, 3},
                                         {270, 2, 19, 1544}, {273, 4, 1, 1564},  {279, 4, 1, 8},
                                         {284, 3, 1, 1},     {305, 2, 19, 1544}, {320, 3, 768, 8}};
    EXPECT_EQ(directory(tiff), expected);
    // Twelve 12-byte entries follow the 2-byte count, then a 4-byte next-directory offset that
    // must be zero.
    EXPECT_EQ(tiff.size(), ifd + 2 + 12 * 12 + 4);
    EXPECT_EQ(u32At(tiff, tiff.size() - 4), 0u);
}

TEST(TiffWriter, DirectoryOfOtherDepths) {
    {
        IndexedBitmap bitmap(5, 1, 4);
        // 16 colours × 3 × 2 bytes give 96 bytes of colour map, which puts the text at 104 and the
        // row at 114.
        const Bytes tiff = tiffBytes(bitmap, "Orbicle!"); // 8 characters + 0 + pad = 10
        const std::vector<Entry> expected = {{255, 3, 1, 1},   {256, 3, 1, 5},     {257, 3, 1, 1},
                                             {258, 3, 1, 4},   {259, 3, 1, 32773}, {262, 3, 1, 3},
                                             {270, 2, 9, 104}, {273, 4, 1, 114},   {279, 4, 1, 2},
                                             {284, 3, 1, 1},   {305, 2, 9, 104},   {320, 3, 48, 8}};
        EXPECT_EQ(directory(tiff), expected);
        EXPECT_EQ(slice(tiff, 104, 10), bytesOf({'O', 'r', 'b', 'i', 'c', 'l', 'e', '!', 0, 0}));
        EXPECT_EQ(slice(tiff, 114, 2), bytesOf({0xFE, 0})); // three zero bytes as one run
    }
    {
        IndexedBitmap bitmap(9, 2, 1);
        // No colour map is written here, so the text starts at 8 and the rows at 16. Each 9-pixel
        // row is 2 zero bytes, written as 0xFF 0, so both rows take 4 bytes.
        const Bytes tiff = tiffBytes(bitmap, "Orbicle"); // 7 characters + 0 = 8, no pad
        const std::vector<Entry> expected = {{255, 3, 1, 1}, {256, 3, 1, 9},     {257, 3, 1, 2},
                                             {258, 3, 1, 1}, {259, 3, 1, 32773}, {262, 3, 1, 1},
                                             {270, 2, 8, 8}, {273, 4, 1, 16},    {279, 4, 1, 4},
                                             {284, 3, 1, 1}, {305, 2, 8, 8}};
        EXPECT_EQ(directory(tiff), expected);
    }
    {
        IndexedBitmap bitmap(2, 3, 24);
        bitmap.setPixel(0, 0, makeColor(1, 2, 3));
        const Bytes tiff = tiffBytes(bitmap);
        // The three 8s at offset 8 take 6 bytes, and 19 text bytes plus a pad bring the rows to
        // 34. The rows stay uncompressed: 3 rows × 6 bytes = 18.
        const std::vector<Entry> expected = {
            {254, 3, 1, 0},  {256, 3, 1, 2},   {257, 3, 1, 3},  {258, 3, 3, 8}, {259, 3, 1, 1},
            {262, 3, 1, 2},  {270, 2, 19, 14}, {273, 4, 1, 34}, {277, 3, 1, 3}, {278, 4, 1, 3},
            {279, 4, 1, 18}, {284, 3, 1, 1},   {305, 2, 19, 14}};
        EXPECT_EQ(directory(tiff), expected);
        EXPECT_EQ(slice(tiff, 8, 6), bytesOf({8, 0, 8, 0, 8, 0}));
        EXPECT_EQ(slice(tiff, 34, 6), bytesOf({1, 2, 3, 0, 0, 0})); // raw red, green, blue
        EXPECT_EQ(u32At(tiff, 4), 34u + 3 * 6);
    }
}

TEST(TiffWriter, ShortTextIsAlsoHeldInTheEntry) {
    IndexedBitmap bitmap(1, 1, 8);
    const Bytes tiff = tiffBytes(bitmap, "abc"); // "abc" + 0 is four bytes
    const std::vector<Entry> entries = directory(tiff);
    // "abc" and its 0 fit in the entry's four value bytes, so the characters are packed there in
    // little-endian order.
    EXPECT_EQ(entries[6], (Entry{270, 2, 4, 'a' | ('b' << 8) | ('c' << 16)}));
    EXPECT_EQ(entries[10], (Entry{305, 2, 4, 'a' | ('b' << 8) | ('c' << 16)}));
    EXPECT_EQ(slice(tiff, 1544, 4), bytesOf({'a', 'b', 'c', 0}));
    // The text at 1544 takes exactly 4 bytes with no pad, so the rows begin at 1548.
    EXPECT_EQ(entries[7].value, 1548u);
}

} // namespace
} // namespace orbicle
