/*
 * Checks the bytes of placeable metafile headers and of the records a MetafileCanvas emits.
 * records() walks a metafile after its header. For each record it reads a 32-bit length counted in
 * 16-bit words, a 16-bit function number and the parameter bytes. functions() reduces that list to
 * function numbers, so a test can check the record order before it checks parameter bytes. The
 * canvas tests call setters and draw methods and then metafileBytes(). They show which records
 * appear when the pen, brush or font changes, and which handle numbers those objects get.
 */
#include "core/export/metafile_canvas.h"
#include "core/export/placeable_metafile.h"
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using test::Bytes;
using test::bytesOf;
using test::slice;
using test::u16At;
using test::u32At;

struct Record {
    std::uint16_t function;
    Bytes params;
};

/// Splits a metafile after its 18-byte header into records.
std::vector<Record> records(const Bytes& wmf) {
    std::vector<Record> out;
    // Records start at byte 18. The loop stops once fewer than the 6 bytes of length and function
    // remain.
    std::size_t at = 18;
    while (at + 6 <= wmf.size()) {
        const std::uint32_t words = u32At(wmf, at);
        // A record of 8 words holds 16 bytes. 6 of them are length and function, which leaves 10
        // parameter bytes.
        out.push_back({u16At(wmf, at + 4), slice(wmf, at + 6, 2 * words - 6)});
        at += 2 * words;
    }
    return out;
}

std::vector<std::uint16_t> functions(const std::vector<Record>& rs) {
    std::vector<std::uint16_t> out;
    for (const Record& r : rs)
        out.push_back(r.function);
    return out;
}

TEST(PlaceableMetafile, HeaderAndChecksum) {
    // The bounds appear as little-endian two's-complement words from offset 6: −100 as 9C FF, −50
    // as CE FF, 200 as C8 00 and 150 as 96 00. The checksum is the last word, at offset 20.
    const auto header = placeableMetafileHeader({-100, -50, 200, 150});
    // Checksum: D7CD ^ 9AC6 ^ FF9C ^ FFCE ^ 00C8 ^ 0096 ^ 05A0 = 52BD.
    EXPECT_EQ(Bytes(header.begin(), header.end()),
              bytesOf({0xD7, 0xCD, 0xC6, 0x9A, 0,    0, 0x9C, 0xFF, 0xCE, 0xFF, 0xC8,
                       0,    0x96, 0,    0xA0, 0x05, 0, 0,    0,    0,    0xBD, 0x52}));
}

TEST(PlaceableMetafile, BoundsBeyondSixteenBitsAreClamped) {
    // −40000 and 40000 do not fit in 16 signed bits, so left becomes 0x8000 (−32768) and right
    // becomes 0x7FFF (32767).
    const auto header = placeableMetafileHeader({-40000, 0, 40000, 10});
    EXPECT_EQ(u16At(Bytes(header.begin(), header.end()), 6), 0x8000);
    EXPECT_EQ(u16At(Bytes(header.begin(), header.end()), 10), 0x7FFF);
}

TEST(MetafileCanvas, HeaderDescribesTheRecords) {
    MetafileCanvas canvas;
    canvas.setAnisotropicWindow({-10, -20, 90, 180});
    canvas.setPen({makeColor(1, 2, 3), 40, false});
    canvas.drawPolyline({{0, 0}, {10, -5}});
    const Bytes wmf = canvas.metafileBytes();

    EXPECT_EQ(slice(wmf, 0, 6), bytesOf({1, 0, 9, 0, 0, 3}));
    // The size field at offset 6 counts 16-bit words, so doubling it gives the byte length.
    EXPECT_EQ(u32At(wmf, 6) * 2, wmf.size());
    EXPECT_EQ(u16At(wmf, 10), 1);  // one object in the handle table
    // 4 length bytes, 2 function bytes, a 2-byte point count and two 4-byte points make 16 bytes,
    // which is 8 words.
    EXPECT_EQ(u32At(wmf, 12), 8u); // the polyline record is the longest
    const std::vector<Record> rs = records(wmf);
    ASSERT_EQ(functions(rs),
              (std::vector<std::uint16_t>{0x0103, 0x020B, 0x020C, 0x02FA, 0x012D, 0x0325, 0x0000}));
    EXPECT_EQ(rs[0].params, bytesOf({8, 0}));
    EXPECT_EQ(rs[1].params, bytesOf({0xEC, 0xFF, 0xF6, 0xFF})); // y, x
    // The window {-10, -20, 90, 180} gives a height of 180 − (−20) = 200 and a width of 90 − (−10)
    // = 100, stored height first.
    EXPECT_EQ(rs[2].params, bytesOf({200, 0, 100, 0}));
    // The pen's width 40 sits in the third and fourth bytes, and its colour 1, 2, 3 sits in the
    // last four bytes with a zero pad.
    EXPECT_EQ(rs[3].params, bytesOf({0, 0, 40, 0, 0, 0, 1, 2, 3, 0}));
    // The pen is the only object, so it is selected as handle 0.
    EXPECT_EQ(rs[4].params, bytesOf({0, 0}));
    // A point count of 2, then (0, 0) and (10, −5), with −5 stored as FB FF.
    EXPECT_EQ(rs[5].params, bytesOf({2, 0, 0, 0, 0, 0, 10, 0, 0xFB, 0xFF}));
}

TEST(MetafileCanvas, ObjectsAreReplacedAndDeletedAsTheyChange) {
    MetafileCanvas canvas;
    canvas.setBrush({Brush::Kind::Hatched, kBlack, Hatch::RisingDiagonal});
    canvas.drawRectangle({0, 0, 10, 10});
    canvas.drawRectangle({0, 0, 20, 20}); // same pen and brush: no new objects
    canvas.fillRect({0, 0, 5, 5}, makeColor(0, 0, 255));
    canvas.drawEllipse({1, 2, 3, 4});
    const std::vector<Record> rs = records(canvas.metafileBytes());
    // A pen record and its selection come first even though no pen was set. Each brush change then
    // creates a brush, selects it and deletes the brush it replaced.
    EXPECT_EQ(functions(rs), (std::vector<std::uint16_t>{
                                 0x02FA, 0x012D, 0x02FC, 0x012D, 0x0102, 0x041B, 0x041B, 0x02FC,
                                 0x012D, 0x01F0, 0x061D, 0x02FC, 0x012D, 0x01F0, 0x0418, 0x0000}));
    EXPECT_EQ(rs[2].params, bytesOf({2, 0, 0, 0, 0, 0, 3, 0})); // hatched, black, "/"
    EXPECT_EQ(rs[4].params, bytesOf({2, 0})); // opaque, so the hatch gaps are filled
    EXPECT_EQ(rs[5].params, bytesOf({10, 0, 10, 0, 0, 0, 0, 0})); // bottom, right, top, left
    // The fill colour 0, 0, 255 lands in bytes 4 to 6 of the brush parameters.
    EXPECT_EQ(rs[7].params, bytesOf({0, 0, 0, 0, 255, 0, 0, 0}));
    EXPECT_EQ(rs[8].params, bytesOf({2, 0})); // the fill brush takes the next free handle
    EXPECT_EQ(rs[9].params, bytesOf({1, 0})); // and the hatched brush is deleted
    // The two 5s come from the 5×5 rectangle, and the trailing zeros come from its corner at 0, 0.
    EXPECT_EQ(rs[10].params, bytesOf({0x21, 0, 0xF0, 0, 5, 0, 5, 0, 0, 0, 0, 0}));
    // The ellipse's brush is selected as handle 1, the handle freed when the hatched brush was
    // deleted.
    EXPECT_EQ(rs[12].params, bytesOf({1, 0}));
}

TEST(MetafileCanvas, TextRunRecordsFontColourAndText) {
    MetafileCanvas canvas;
    FontDescr font;
    font.size = 100;
    font.faceName = "Arial";
    font.color = makeColor(0, 128, 0);
    canvas.drawTextRun({30, -40}, font, 0x01 | 0x04, "abc");
    const std::vector<Record> rs = records(canvas.metafileBytes());
    ASSERT_EQ(functions(rs),
              (std::vector<std::uint16_t>{0x02FB, 0x012D, 0x0102, 0x012E, 0x0209, 0x0521, 0x0000}));
    // 38 FF (−200) is the height word expected for size 100, and the name that follows is Symbol,
    // not the descriptor's Arial.
    Bytes logFont = bytesOf({0x38, 0xFF, 0, 0, 0, 0, 0, 0, 0xBC, 0x02, 0, 0, 0, 2, 0, 0, 0, 0});
    for (char c : std::string("Symbol"))
        logFont.push_back(static_cast<std::uint8_t>(c));
    logFont.push_back(0);
    logFont.push_back(0); // pad to a whole word
    EXPECT_EQ(rs[0].params, logFont);
    EXPECT_EQ(rs[2].params, bytesOf({1, 0}));
    EXPECT_EQ(rs[4].params, bytesOf({0, 128, 0, 0}));
    // The length 3 comes first, then the characters padded to a whole word, then y = −40 (D8 FF)
    // before x = 30.
    EXPECT_EQ(rs[5].params, bytesOf({3, 0, 'a', 'b', 'c', 0, 0xD8, 0xFF, 30, 0}));
}

} // namespace
} // namespace orbicle
