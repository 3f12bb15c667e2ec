#include "core/export/gif_writer.h"
#include "core/export/xgraph_error.h"
#include "export_test_support.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

using test::Bytes;
using test::bytesOf;
using test::slice;

Bytes gifBytes(const IndexedBitmap& bitmap, std::string_view comment = "Created by Orbicle") {
    std::ostringstream out;
    writeGif(out, bitmap, comment);
    return test::toBytes(out.str());
}

TEST(GifWriter, EightBitImageIsLaidOutByteForByte) {
    IndexedBitmap bitmap(2, 2, 8);
    bitmap.setColorTable({makeColor(10, 20, 30), makeColor(255, 0, 0)});
    const Bytes gif = gifBytes(bitmap);

    EXPECT_EQ(slice(gif, 0, 13), Bytes({'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0xF7, 0, 0}));
    EXPECT_EQ(slice(gif, 13, 6), bytesOf({10, 20, 30, 255, 0, 0}));
    EXPECT_EQ(slice(gif, 19, 768 - 6), Bytes(768 - 6, 0)); // unused palette entries are black
    std::size_t at = 13 + 768;
    EXPECT_EQ(slice(gif, at, 10), bytesOf({0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 7}));
    at += 10;
    // Code size 8; codes clear 256, 0, 258, 0, end 257 at 9 bits, least significant bit first.
    EXPECT_EQ(slice(gif, at, 9), bytesOf({8, 6, 0x00, 0x01, 0x08, 0x04, 0x10, 0x10, 0}));
    at += 9;
    const std::string comment = "Created by Orbicle";
    Bytes tail = bytesOf({0x21, 0xFE, static_cast<int>(comment.size())});
    tail.insert(tail.end(), comment.begin(), comment.end());
    tail.push_back(0);
    tail.push_back(0x3B);
    EXPECT_EQ(slice(gif, at, gif.size() - at), tail);
}

TEST(GifWriter, OneBitImageUsesCodeSizeTwo) {
    IndexedBitmap bitmap(2, 1, 1);
    bitmap.setColorTable({kBlack, kWhite});
    bitmap.setPixel(0, 0, 1);
    const Bytes gif = gifBytes(bitmap, "");

    EXPECT_EQ(gif[10], 0x80);
    EXPECT_EQ(slice(gif, 13, 6), bytesOf({0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(gif[19 + 9], 0); // image descriptor packed byte
    // Code size 2; codes clear 4, 1, 0, end 5 at 3 bits; then an empty comment.
    EXPECT_EQ(slice(gif, 29, gif.size() - 29), bytesOf({2, 2, 0x0C, 0x0A, 0, 0x21, 0xFE, 0, 0x3B}));
}

TEST(GifWriter, FourBitImageHasSixteenColoursAndCodeSizeFour) {
    IndexedBitmap bitmap(3, 1, 4);
    const Bytes gif = gifBytes(bitmap);
    EXPECT_EQ(gif[10], 0xB3);
    const std::size_t descriptor = 13 + 16 * 3;
    EXPECT_EQ(gif[descriptor], 0x2C);
    EXPECT_EQ(gif[descriptor + 9], 3);
    EXPECT_EQ(gif[descriptor + 10], 4);
}

TEST(GifWriter, CommentIsSplitIntoBlocksOfAtMost255Bytes) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> blocks;
    };
    for (const Case& c : {Case{255, {255}}, Case{256, {255, 1}}, Case{300, {255, 45}},
                          Case{510, {255, 255}}, Case{511, {255, 255, 1}}}) {
        IndexedBitmap bitmap(1, 1, 8);
        const Bytes gif = gifBytes(bitmap, std::string(c.length, 'x'));
        std::size_t at = gif.size() - 1 - 1; // before the extension's 0 and the trailer
        for (auto it = c.blocks.rbegin(); it != c.blocks.rend(); ++it)
            at -= *it + 1;
        ASSERT_EQ(slice(gif, at - 2, 2), bytesOf({0x21, 0xFE})) << c.length;
        for (std::size_t block : c.blocks) {
            EXPECT_EQ(gif[at], block) << c.length;
            at += block + 1;
        }
        EXPECT_EQ(slice(gif, at, 2), bytesOf({0, 0x3B}));
    }
}

TEST(GifWriter, DataSubBlocksHold254Or255BytesBeforeTheLast) {
    // Noise makes long code streams that pass several block boundaries and table restarts.
    IndexedBitmap bitmap(200, 100, 8);
    std::uint32_t seed = 12345;
    for (std::int32_t y = 0; y < 100; ++y)
        for (std::int32_t x = 0; x < 200; ++x) {
            seed = seed * 1103515245u + 12345u;
            bitmap.setPixel(x, y, (seed >> 16) & 0xFF);
        }
    const Bytes gif = gifBytes(bitmap);
    std::size_t at = 13 + 768 + 10 + 1;
    std::vector<std::size_t> sizes;
    while (gif[at] != 0) {
        sizes.push_back(gif[at]);
        at += gif[at] + 1u;
    }
    ASSERT_GT(sizes.size(), 10u);
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
        EXPECT_TRUE(sizes[i] == 254 || sizes[i] == 255) << i << ": " << sizes[i];
    EXPECT_EQ(gif[at + 1], 0x21);
}

TEST(GifWriter, TwentyFourBitImageRaisesBeforeWritingAnything) {
    IndexedBitmap bitmap(2, 2, 24);
    std::ostringstream out;
    EXPECT_THROW(writeGif(out, bitmap, "x"), XGraphError);
    EXPECT_TRUE(out.str().empty());
}

} // namespace
} // namespace orbicle
