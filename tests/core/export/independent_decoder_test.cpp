// Checks the encoders against decoders written by others: Pillow for the bitmaps, libtiff's
// tiffinfo for the TIFF directory and libwmf's wmf2svg for the metafile. Each test is skipped
// when its tool is not installed.
#include "core/export/gif_writer.h"
#include "core/export/metafile_canvas.h"
#include "core/export/pcx_writer.h"
#include "core/export/placeable_metafile.h"
#include "core/export/tiff_writer.h"
#include "export_test_support.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// A bitmap with long runs, noise and every palette index the depth allows.
IndexedBitmap testPattern(std::int32_t width, std::int32_t height, int bits) {
    IndexedBitmap bitmap(width, height, bits);
    if (bits == 1) {
        bitmap.setColorTable({kBlack, kWhite});
    } else if (bits <= 8) {
        std::vector<ColorRef> table;
        for (std::uint32_t i = 0; i < (1u << bits); ++i)
            table.push_back(makeColor(static_cast<std::uint8_t>(i * 37),
                                      static_cast<std::uint8_t>(i * 91),
                                      static_cast<std::uint8_t>(255 - i)));
        bitmap.setColorTable(table);
    }
    const std::uint32_t mask = bits == 24 ? 0xFFFFFF : (1u << bits) - 1;
    std::uint32_t seed = 99;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool run = (y / 3) % 2 == 0 && x < width / 2;
            bitmap.setPixel(x, y,
                            run ? (static_cast<std::uint32_t>(y) & mask) : (seed >> 8) & mask);
        }
    return bitmap;
}

struct Format {
    const char* extension;
    Result (*write)(const IndexedBitmap&, const std::string&);
    std::vector<int> depths;
};

Result gif(const IndexedBitmap& b, const std::string& p) {
    return writeGifFile(b, p, "Created by Orbicle");
}
Result pcx(const IndexedBitmap& b, const std::string& p) {
    return writePcxFile(b, p);
}
Result tiff(const IndexedBitmap& b, const std::string& p) {
    return writeTiffFile(b, p, "Created by Orbicle");
}

TEST(IndependentDecoder, PillowReadsEveryDepthBackPixelForPixel) {
    if (!test::havePythonImaging())
        GTEST_SKIP() << "python3 with Pillow (Debian package python3-pil) is not installed";
    test::TempDir dir("orbicle_decode");
    const Format formats[] = {
        {"gif", gif, {1, 4, 8}}, {"pcx", pcx, {1, 4, 8, 24}}, {"tif", tiff, {1, 4, 8, 24}}};
    std::vector<IndexedBitmap> bitmaps;
    std::vector<std::filesystem::path> paths;
    for (const Format& format : formats)
        for (int bits : format.depths)
            for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 1}, std::pair{300, 200}}) {
                bitmaps.push_back(testPattern(w, h, bits));
                paths.push_back(dir.file(std::to_string(bits) + "_" + std::to_string(w) + "." +
                                         format.extension));
                ASSERT_TRUE(format.write(bitmaps.back(), paths.back().string()));
            }
    const std::vector<test::DecodedImage> decoded = test::decodeWithPillow(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].filename().string());
        EXPECT_EQ(decoded[i].size,
                  std::to_string(bitmaps[i].width()) + "x" + std::to_string(bitmaps[i].height()));
        EXPECT_TRUE(decoded[i].rgb == test::expectedRgb(bitmaps[i]));
    }
}

/// What libtiff's tiffinfo prints for the file, its warnings included.
std::string tiffinfoOutput(const std::filesystem::path& path) {
    const std::string command = "tiffinfo '" + path.string() + "' 2>&1";
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

TEST(IndependentDecoder, TiffinfoReadsEveryDepthWithoutAWarning) {
    if (!test::haveTool("tiffinfo"))
        GTEST_SKIP() << "tiffinfo (Debian package libtiff-tools) is not installed";
    test::TempDir dir("orbicle_tiffinfo");
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const auto path = dir.file(std::to_string(bits) + ".tif");
        ASSERT_TRUE(tiff(testPattern(37, 23, bits), path.string()));
        const std::string info = tiffinfoOutput(path);
        EXPECT_EQ(info.find("Warning"), std::string::npos) << info;
        EXPECT_EQ(info.find("Error"), std::string::npos) << info;
        EXPECT_NE(info.find("Image Width: 37 Image Length: 23"), std::string::npos) << info;
        EXPECT_NE(info.find("ImageDescription: Created by Orbicle\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Software: Created by Orbicle\n"), std::string::npos) << info;
    }
}

TEST(IndependentDecoder, GifCodeTableRestartsDecodeCleanly) {
    if (!test::havePythonImaging())
        GTEST_SKIP() << "python3 with Pillow (Debian package python3-pil) is not installed";
    test::TempDir dir("orbicle_decode_lzw");
    // Enough noise to fill the 4096-code table many times over.
    const IndexedBitmap bitmap = testPattern(1024, 768, 8);
    const auto path = dir.file("noise.gif");
    ASSERT_TRUE(gif(bitmap, path.string()));
    EXPECT_TRUE(test::decodeWithPillow({path})[0].rgb == test::expectedRgb(bitmap));
}

TEST(IndependentDecoder, GifCodeWidthChangesNearTheEndOfTheData) {
    if (!test::havePythonImaging())
        GTEST_SKIP() << "python3 with Pillow (Debian package python3-pil) is not installed";
    test::TempDir dir("orbicle_decode_width");
    // Rising rows add one code per pixel, so the sweep of widths moves the change of code
    // width across the end of the data (8 bits: at 255 pixels, 4 bits: 15, 1 bit: 3).
    std::vector<IndexedBitmap> bitmaps;
    std::vector<std::filesystem::path> paths;
    for (auto [bits, widths] : {std::pair{8, 260}, std::pair{4, 20}, std::pair{1, 6}})
        for (std::int32_t w = 1; w <= widths; ++w) {
            IndexedBitmap bitmap = testPattern(w, 1, bits);
            for (std::int32_t x = 0; x < w; ++x)
                bitmap.setPixel(x, 0, static_cast<std::uint32_t>(x) % (1u << bits));
            bitmaps.push_back(bitmap);
            paths.push_back(dir.file(std::to_string(bits) + "_" + std::to_string(w) + ".gif"));
            ASSERT_TRUE(gif(bitmap, paths.back().string()));
        }
    const std::vector<test::DecodedImage> decoded = test::decodeWithPillow(paths);
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(decoded[i].rgb == test::expectedRgb(bitmaps[i])) << paths[i].filename();
}

TEST(IndependentDecoder, Wmf2svgReadsThePlaceableMetafile) {
    if (!test::haveTool("wmf2svg"))
        GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    test::TempDir dir("orbicle_wmf");
    const Rect extent{-2000, -1500, 2000, 1500};
    MetafileCanvas canvas;
    canvas.setAnisotropicWindow(extent);
    canvas.fillRect(extent, makeColor(255, 255, 0));
    canvas.setBrush({});
    canvas.setPen({kBlack, 20, false});
    canvas.drawEllipse({-1000, -1000, 1000, 1000});
    canvas.setPen({makeColor(255, 0, 0), 40, false});
    canvas.drawPolyline({{-1500, 1200}, {0, 0}, {1500, 1200}});
    canvas.setBackgroundColor(makeColor(0, 0, 255));
    canvas.setWindingFill(true);
    canvas.setBrush({Brush::Kind::Hatched, kBlack, Hatch::DiagonalCross});
    canvas.drawPolygon({{100, 100}, {600, 100}, {600, 600}});
    canvas.drawArc({-1200, -1200, 1200, 1200}, {1200, 0}, {0, -1200});
    FontDescr font;
    font.size = 120;
    canvas.drawTextRun({-900, -1400}, font, 0x80, "pOrbi 4361 bp");

    const auto path = dir.file("map.wmf");
    ASSERT_TRUE(writePlaceableMetafileFile(path.string(), extent, canvas.metafileBytes()));
    const auto svg = dir.file("map.svg");
    const std::string command =
        "wmf2svg -o '" + svg.string() + "' '" + path.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const test::Bytes bytes = test::readFileBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("pOrbi 4361 bp"), std::string::npos);
    EXPECT_NE(text.find("ellipse"), std::string::npos);
    EXPECT_NE(text.find("polyline"), std::string::npos);
    EXPECT_NE(text.find("polygon"), std::string::npos);
}

} // namespace
} // namespace orbicle
