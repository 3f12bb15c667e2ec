/*
 * Tests the PCX writer at three levels: encodePcxLine's run-length rule on single lines, the
 * 128-byte header fields for each depth, and the scan-line layout for 1-, 4-, 8- and 24-bit
 * bitmaps. pcxBytes writes a whole bitmap to a string stream and returns its bytes. encodeLine
 * runs the encoder on one line. The row tests compare everything from offset 128 on.
 */
#include "core/export/pcx_writer.h"
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using test::Bytes;
using test::bytesOf;
using test::slice;
using test::u16At;

Bytes pcxBytes(const IndexedBitmap& bitmap) {
    std::ostringstream out;
    writePcx(out, bitmap);
    return test::toBytes(out.str());
}

Bytes encodeLine(const Bytes& line) {
    Bytes out;
    encodePcxLine(line, out);
    return out;
}

Bytes repeated(std::size_t count, int value) {
    return Bytes(count, static_cast<std::uint8_t>(value));
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PcxWriter, RunLengthRule) {
    struct Case {
        const char* name;
        Bytes line;
        Bytes encoded;
    };
    // A run of n equal bytes is written as counts covering n − 1 copies, at most 63 per count
    // (0xC0 plus the count), then the last copy alone. That last copy is escaped with 0xC1 only
    // when it is 0xC0 or above. For example, 100 nines give 0xFF 9 (63), 0xE4 9 (36) and a plain
    // 9.
    const Case cases[] = {
        {"lone C5 escaped", bytesOf({0xC5}), bytesOf({0xC1, 0xC5})},
        {"lone 3F plain", bytesOf({0x3F}), bytesOf({0x3F})},
        {"lone C0 escaped", bytesOf({0xC0}), bytesOf({0xC1, 0xC0})},
        {"pair codes one copy then the last", bytesOf({7, 7}), bytesOf({0xC1, 7, 7})},
        {"mixed", bytesOf({1, 2, 2, 3}), bytesOf({1, 0xC1, 2, 2, 3})},
        {"64 equal bytes", repeated(64, 5), bytesOf({0xFF, 5, 5})},
        {"64 equal high bytes", repeated(64, 0xC7), bytesOf({0xFF, 0xC7, 0xC1, 0xC7})},
        {"100 equal bytes", repeated(100, 9), bytesOf({0xFF, 9, 0xE4, 9, 9})},
        {"empty", Bytes{}, Bytes{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeLine(c.line), c.encoded) << c.name;
}

TEST(PcxWriter, HeaderFieldsByDepth) {
    struct Case {
        int bits;
        int version, bitsPerPlanePixel, planes, bytesPerLine, paletteInfo;
    };
    // A 9-pixel line needs 2 bytes at 1 bit, 2 bytes per plane at 4 bits, and 9 bytes at 8 and at
    // 24 bits.
    for (const Case& c : {Case{1, 2, 1, 1, 2, 1}, Case{4, 2, 1, 4, 2, 1}, Case{8, 5, 8, 1, 9, 1},
                          Case{24, 5, 8, 3, 9, 0}}) {
        IndexedBitmap bitmap(9, 3, c.bits);
        bitmap.setColorTable({makeColor(1, 2, 3), makeColor(4, 5, 6)});
        const Bytes pcx = pcxBytes(bitmap);
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(slice(pcx, 0, 4), bytesOf({10, c.version, 1, c.bitsPerPlanePixel}));
        // The far corner holds width − 1 = 8 and height − 1 = 2.
        EXPECT_EQ(slice(pcx, 4, 12), bytesOf({0, 0, 0, 0, 8, 0, 2, 0, 0, 0, 0, 0}));
        // The two set colours fill the first six palette bytes at offset 16.
        EXPECT_EQ(slice(pcx, 16, 6), bytesOf({1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(slice(pcx, 22, 42), Bytes(42, 0));
        EXPECT_EQ(pcx[64], 0);
        EXPECT_EQ(pcx[65], c.planes);
        EXPECT_EQ(u16At(pcx, 66), c.bytesPerLine);
        EXPECT_EQ(u16At(pcx, 68), c.paletteInfo);
        EXPECT_EQ(slice(pcx, 70, 58), Bytes(58, 0));
    }
}

TEST(PcxWriter, EightBitRowsThenPaletteMarker) {
    IndexedBitmap bitmap(3, 2, 8);
    bitmap.setColorTable({makeColor(9, 8, 7)});
    bitmap.setPixel(0, 0, 0xC5);
    bitmap.setPixel(1, 0, 7);
    bitmap.setPixel(2, 0, 7);
    const Bytes pcx = pcxBytes(bitmap);
    // Row 2 is three zeros: a run of two, then the last copy written plainly.
    const Bytes rows = bytesOf({0xC1, 0xC5, 0xC1, 7, 7, /* row 2 */ 0xC2, 0, 0});
    EXPECT_EQ(slice(pcx, 128, rows.size()), rows);
    const std::size_t palette = 128 + rows.size();
    ASSERT_EQ(pcx.size(), palette + 1 + 768);
    EXPECT_EQ(pcx[palette], 0x0C);
    // Only the first colour is set, so the other 255 entries of the 768-byte palette stay zero.
    EXPECT_EQ(slice(pcx, palette + 1, 6), bytesOf({9, 8, 7, 0, 0, 0}));
}

TEST(PcxWriter, FourBitRowsBecomeFourBitPlanes) {
    IndexedBitmap bitmap(2, 1, 4);
    bitmap.setPixel(0, 0, 0x5);
    bitmap.setPixel(1, 0, 0xA);
    const Bytes pcx = pcxBytes(bitmap);
    // Plane p holds bit p: 0101 and 1010 give 10, 01, 10, 01 in the two top bits.
    EXPECT_EQ(slice(pcx, 128, pcx.size() - 128), bytesOf({0x80, 0x40, 0x80, 0x40}));
}

TEST(PcxWriter, TwentyFourBitRowsBecomeRedGreenBluePlanes) {
    IndexedBitmap bitmap(2, 1, 24);
    bitmap.setPixel(0, 0, makeColor(1, 2, 3));
    bitmap.setPixel(1, 0, makeColor(1, 0xD0, 4));
    const Bytes pcx = pcxBytes(bitmap);
    // The red plane 1, 1 is a pair, and green's 0xD0 is 0xC0 or above, so it is escaped.
    EXPECT_EQ(slice(pcx, 128, pcx.size() - 128),
              join({bytesOf({0xC1, 1, 1}), bytesOf({2, 0xC1, 0xD0}), bytesOf({3, 4})}));
}

TEST(PcxWriter, OneBitRowsArePackedBits) {
    IndexedBitmap bitmap(10, 1, 1);
    bitmap.setPixel(0, 0, 1);
    bitmap.setPixel(9, 0, 1);
    const Bytes pcx = pcxBytes(bitmap);
    // Pixel 0 sets the top bit of the first byte, and pixel 9 sets the second bit of the second
    // byte.
    EXPECT_EQ(slice(pcx, 128, pcx.size() - 128), bytesOf({0x80, 0x40}));
}

} // namespace
} // namespace orbicle
