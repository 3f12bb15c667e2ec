// The export pipeline: the map rendered, quantised to the export palette and written; the
// files read back by independent decoders.
#include "core/export/export_palette.h"
#include "core/export/export_test_support.h"
#include "core/map/classic/map_extent.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/text_object.h"
#include "render/graphic_export.h"
#include "render/qt_text_measurer.h"
#include "support/file_size_limit.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace orbicle {
namespace {

/// These tests place the map objects by hand, so they draw the geometry stored in them.
const auto kClassicLayout = PlasmidLayout::create(MapStyle::Classic);
// kClassicLayout is declared first, so static initialisation in this file creates it before
// kClassic dereferences it; swapping these two declarations would dereference a pointer that is
// not yet set.
const MapDrawOptions kClassic{*kClassicLayout, true};
// Red, dark blue and teal, together with white and black, are the colours
// ColoursOfTheMapComeOutExact expects to find unchanged in the quantised bitmap.
constexpr ColorRef kRed = makeColor(255, 0, 0);
constexpr ColorRef kDarkBlue = makeColor(0, 0, 128);
constexpr ColorRef kTeal = makeColor(0, 128, 128);

/// A plasmid in basic colours: a dark blue circle, a red marker leader, a teal label far
/// to the right, the title and size texts in black.
class GraphicExport : public ::testing::Test {
  protected:
    // The measurer is attached before any object is added so that text bounds can be measured; the
    // name and length given to initBlank are the "pExport" and "4000 bp" strings the metafile test
    // later looks for in the converted SVG.
    void SetUp() override {
        plasmid_.setMeasurer(&measurer_);
        plasmid_.initBlank("pExport", 4000, false);
        plasmid_.options.plasmidLineColor = kDarkBlue;
        plasmid_.options.plasmidLineWidth = 80;
        plasmid_.options.markerColor = kRed;
        plasmid_.options.markerLineWidth = 60;
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), 1000);
        marker->bounds = {2100, -150, 3300, 150};
        // Site and elbow coincide at x 1728, so the leader runs straight out to the label point at
        // x 2016, just short of the label bounds, which start at x 2100.
        marker->sitePoint = {1728, 0};
        marker->elbowPoint = {1728, 0};
        marker->labelPoint = {2016, 0};
        plasmid_.appendStored(std::move(marker));
        FontDescr font;
        font.color = kTeal;
        font.size = 200;
        auto text = std::make_unique<TextObject>(StyleText("far label"), font);
        // Measuring first gives the text its real size; the offset then moves only the top-left
        // corner, e.g. bounds starting at (40, -180) shift by (2960, 1680) so the text starts at
        // (3000, 1500) and widens the map extent to the right.
        text->measureBounds(measurer_);
        text->bounds = text->bounds.offset(3000 - text->bounds.left, 1500 - text->bounds.top);
        plasmid_.appendStored(std::move(text));
    }

    QtTextMeasurer measurer_;
    PlasmidManager plasmid_;
    test::TempDir dir_{"orbicle_graphic_export"};
};

// Filter indices are one-based, so 0 and 5 fall outside the four formats; extensions match
// case-insensitively, both .tif and .tiff give TIFF, and only the final path component counts, so
// "dir.gif/map" has no extension.
TEST(GraphicExportFormats, FromFilterIndexAndExtension) {
    EXPECT_EQ(graphicFormatForFilterIndex(1), GraphicFormat::Gif);
    EXPECT_EQ(graphicFormatForFilterIndex(2), GraphicFormat::Pcx);
    EXPECT_EQ(graphicFormatForFilterIndex(3), GraphicFormat::Tiff);
    EXPECT_EQ(graphicFormatForFilterIndex(4), GraphicFormat::Metafile);
    EXPECT_EQ(graphicFormatForFilterIndex(0), std::nullopt);
    EXPECT_EQ(graphicFormatForFilterIndex(5), std::nullopt);
    EXPECT_EQ(graphicFormatForPath("a/MAP.GIF"), GraphicFormat::Gif);
    EXPECT_EQ(graphicFormatForPath("map.pcx"), GraphicFormat::Pcx);
    EXPECT_EQ(graphicFormatForPath("map.Tif"), GraphicFormat::Tiff);
    EXPECT_EQ(graphicFormatForPath("map.tiff"), GraphicFormat::Tiff);
    EXPECT_EQ(graphicFormatForPath("map.wmf"), GraphicFormat::Metafile);
    EXPECT_EQ(graphicFormatForPath("map.png"), std::nullopt);
    EXPECT_EQ(graphicFormatForPath("dir.gif/map"), std::nullopt);
}

// A default-constructed size passes the check, and both limits are inclusive: width 100 to 1024
// and height 100 to 768; the message names the range of the axis that failed.
TEST(GraphicExportSize, RangeMessages) {
    EXPECT_EQ(ExportImageSize{}.rangeError(), std::nullopt);
    EXPECT_EQ((ExportImageSize{100, 100}).rangeError(), std::nullopt);
    EXPECT_EQ((ExportImageSize{1024, 768}).rangeError(), std::nullopt);
    EXPECT_EQ((ExportImageSize{99, 480}).rangeError(), "Value is not in the range 100 to 1024.");
    EXPECT_EQ((ExportImageSize{1025, 480}).rangeError(), "Value is not in the range 100 to 1024.");
    EXPECT_EQ((ExportImageSize{640, 769}).rangeError(), "Value is not in the range 100 to 768.");
    EXPECT_EQ((ExportImageSize{640, 0}).rangeError(), "Value is not in the range 100 to 768.");
}

TEST_F(GraphicExport, ColoursOfTheMapComeOutExact) {
    // An empty size renders at the default 640x480, which the assertion pins down.
    const QImage image = renderExportImage(plasmid_, {}, kClassic);
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The bitmap must be 8 bits per pixel with a full 256-entry table, the form every bitmap
    // writer receives.
    const IndexedBitmap bitmap = quantizeToExportPalette(image);
    ASSERT_EQ(bitmap.bitsPerPixel(), 8);
    ASSERT_EQ(bitmap.colorTable().size(), 256u);
    const auto& palette = exportPalette();
    std::set<ColorRef> exported;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const ColorRef rendered =
                makeColor(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p)));
            const ColorRef out = bitmap.paletteEntry(bitmap.pixel(x, y));
            exported.insert(out);
            // Shades of smoothed glyph edges may fall between entries; every other colour
            // is one the palette holds and must stay as it is.
            if (std::find(palette.begin(), palette.end(), rendered) != palette.end()) {
                // ASSERT stops at the first wrong pixel instead of reporting up to 307200 failures
                // for a 640x480 image.
                ASSERT_EQ(out, rendered) << x << "," << y;
            }
        }
    // Each drawn colour must appear at least once, so a colour that failed to reach the bitmap
    // would be caught even if no pixel mismatched.
    for (ColorRef used : {kWhite, kBlack, kRed, kDarkBlue, kTeal})
        EXPECT_TRUE(exported.count(used)) << std::hex << used;
}

TEST_F(GraphicExport, OpaqueBackgroundFillsTheBitmap) {
    // Yellow is expected to come through quantisation exactly, so the corner pixels must hold the
    // background fill and not white.
    plasmid_.options.opaqueBackground = true;
    plasmid_.options.backgroundColor = makeColor(255, 255, 0);
    const IndexedBitmap bitmap = quantizeToExportPalette(renderExportImage(plasmid_, {}, kClassic));
    EXPECT_EQ(bitmap.paletteEntry(bitmap.pixel(639, 479)), makeColor(255, 255, 0));
    EXPECT_EQ(bitmap.paletteEntry(bitmap.pixel(0, 479)), makeColor(255, 255, 0));
}

TEST_F(GraphicExport, BitmapFilesDecodeToTheQuantisedImage) {
    if (!test::havePythonImaging())
        GTEST_SKIP() << "python3 with Pillow (Debian package python3-pil) is not installed";
    // An odd, in-range size that differs from the default, so each writer must honour the
    // requested dimensions rather than 640x480.
    const ExportImageSize size{333, 211};
    // The reference comes from the same render-and-quantise path, so after decoding each file must
    // match it pixel for pixel; any palette, row-order or packing error in a writer shows up here.
    const IndexedBitmap expected =
        quantizeToExportPalette(renderExportImage(plasmid_, size, kClassic));
    std::vector<std::filesystem::path> paths;
    for (const char* name : {"map.gif", "map.pcx", "map.tif"}) {
        paths.push_back(dir_.file(name));
        // The format comes from the file name, and the optional can be dereferenced because all
        // three names are recognised extensions.
        const FileResult written = exportGraphic(plasmid_, paths.back().string(),
                                                 *graphicFormatForPath(name), size, kClassic);
        ASSERT_TRUE(written) << written.description();
    }
    // Decoding all files in one call yields results in the order of paths, so index i matches
    // paths[i].
    const auto decoded = test::decodeWithPillow(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(decoded[i].size, "333x211") << paths[i];
        EXPECT_TRUE(decoded[i].rgb == test::expectedRgb(expected)) << paths[i];
    }
}

TEST_F(GraphicExport, MetafileHasTheExtentAndReadsInWmf2svg) {
    const std::string path = dir_.file("map.wmf").string();
    const FileResult written = exportGraphic(plasmid_, path, GraphicFormat::Metafile, {}, kClassic);
    ASSERT_TRUE(written) << written.description();
    const test::Bytes wmf = test::readFileBytes(path);
    // The header box must equal the map extent grown by 2 units on each side.
    const Rect extent = mapExtent(plasmid_).inflated(2, 2); // the classic fit bounds
    // The file must hold at least the 22-byte placeable header and the 18-byte metafile header
    // that follows it.
    ASSERT_GT(wmf.size(), 22u + 18u);
    EXPECT_EQ(test::u32At(wmf, 0), 0x9AC6CDD7u);
    // The bounding box fields are read as signed 16-bit values because the extent reaches into
    // negative coordinates left of and above the centre.
    EXPECT_EQ(std::int16_t(test::u16At(wmf, 6)), extent.left);
    EXPECT_EQ(std::int16_t(test::u16At(wmf, 8)), extent.top);
    EXPECT_EQ(std::int16_t(test::u16At(wmf, 10)), extent.right);
    EXPECT_EQ(std::int16_t(test::u16At(wmf, 12)), extent.bottom);
    // 1440 units per inch, so one map unit is one twip.
    EXPECT_EQ(test::u16At(wmf, 14), 1440);
    // The metafile header at offset 22 stores the file size in 16-bit words, excluding the
    // placeable header; doubling it must give the byte count after those 22 bytes.
    EXPECT_EQ(test::u32At(wmf, 22 + 6) * 2, wmf.size() - 22); // metafile size in words

    if (!test::haveTool("wmf2svg"))
        GTEST_SKIP() << "wmf2svg (Debian package libwmf-bin) is not installed";
    const std::string svg = dir_.file("map.svg").string();
    // The test demands exit status 0; console output is discarded.
    ASSERT_EQ(std::system(("wmf2svg -o '" + svg + "' '" + path + "' >/dev/null 2>&1").c_str()), 0);
    const test::Bytes bytes = test::readFileBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    // The title, size and label must survive as text, and the circle as an ellipse element, for
    // these strings to appear in the SVG.
    EXPECT_NE(text.find("pExport"), std::string::npos);
    EXPECT_NE(text.find("4000 bp"), std::string::npos);
    EXPECT_NE(text.find("far label"), std::string::npos);
    EXPECT_NE(text.find("ellipse"), std::string::npos);
}

TEST_F(GraphicExport, FileThatCannotBeCreatedReportsTheReason) {
    for (GraphicFormat format :
         {GraphicFormat::Gif, GraphicFormat::Pcx, GraphicFormat::Tiff, GraphicFormat::Metafile}) {
        // The parent folder does not exist, so every format must fail at opening and report the
        // system's message.
        const auto path = dir_.file("no_such_folder") / "map.out";
        const FileResult written = exportGraphic(plasmid_, path.string(), format, {}, kClassic);
        EXPECT_EQ(written.status, FileStatus::OpenFailed);
        EXPECT_EQ(written.reason, "No such file or directory");
    }
}

TEST_F(GraphicExport, SizeOutOfRangeIsRefused) {
    const auto path = dir_.file("map.gif");
    // A width of 2000 is outside 100 to 1024, so the export is refused before anything is written,
    // which the file-existence check confirms.
    const FileResult written =
        exportGraphic(plasmid_, path.string(), GraphicFormat::Gif, {2000, 480}, kClassic);
    EXPECT_EQ(written.status, FileStatus::Refused);
    EXPECT_EQ(written.reason, "Value is not in the range 100 to 1024.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(GraphicExport, ShortWriteKeepsThePreviousFile) {
    for (const char* name : {"map.gif", "map.pcx", "map.tif", "map.wmf"}) {
        const auto path = dir_.file(name);
        // Each target already holds "previous"; the test demands that this content survives a
        // failed write, so a writer that truncated the target before writing would fail here.
        std::ofstream(path, std::ios::binary) << "previous";
        FileResult written;
        {
            // The limit caps file writes at 100 bytes, which each export exceeds, so each write
            // fails with the file-too-large error; the inner scope ends the limit before the file
            // is read back.
            test::FileSizeLimit limit(100);
            written =
                exportGraphic(plasmid_, path.string(), *graphicFormatForPath(name), {}, kClassic);
        }
        EXPECT_EQ(written.status, FileStatus::WriteFailed) << name;
        EXPECT_EQ(written.reason, "File too large") << name;
        EXPECT_EQ(test::readFileBytes(path), test::toBytes("previous")) << name;
    }
}

} // namespace
} // namespace orbicle
