// Whole maps rendered to images and files.
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"
#include "render/qt_text_measurer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// The objects below are placed by hand: the classic style draws that stored geometry.
const MapDrawOptions kClassic{MapStyle::Classic, true};

/// A 1000 bp plasmid: the default circle of radius 1728 and one label beyond it on the right.
void fillPlasmid(PlasmidManager& plasmid) {
    plasmid.length = 1000;
    auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), 250);
    marker->alignment = kAlignLeft;
    marker->bounds = {2100, -150, 3500, 150};
    marker->sitePoint = {1728, 0};
    marker->elbowPoint = {1728, 0};
    marker->labelPoint = {2016, 0};
    plasmid.appendStored(std::move(marker));
}

TEST(MapImageWriterRender, FileFormatFromExtension) {
    EXPECT_EQ(mapFileFormatForPath("map.png"), MapFileFormat::Png);
    EXPECT_EQ(mapFileFormatForPath("dir.x/MAP.SVG"), MapFileFormat::Svg);
    EXPECT_EQ(mapFileFormatForPath("a.Pdf"), MapFileFormat::Pdf);
    EXPECT_EQ(mapFileFormatForPath("map.gif"), std::nullopt);
    EXPECT_EQ(mapFileFormatForPath("dir.png/map"), std::nullopt);
    EXPECT_EQ(mapFileFormatForPath("png"), std::nullopt);
}

TEST(MapImageWriterRender, ExtentFillsTheImageFromTheTopLeft) {
    PlasmidManager plasmid;
    QtTextMeasurer measurer;
    plasmid.setMeasurer(&measurer);
    fillPlasmid(plasmid);
    // Extent: x from -1750 to 3502, y from -1750 to 1750 (grown by 2): wider than tall, so
    // it spans the whole width and 5252 x 3500 units fill 640 x 427 pixels.
    const QImage image = renderMapImage(plasmid, QSize(640, 480), kClassic);
    ASSERT_EQ(image.size(), QSize(640, 480));
    const double scale = 640.0 / 5252;
    const int centreX = int((1750) * scale);
    const int centreY = int((1750) * scale);
    // The circle's leftmost and topmost points touch the image's left and top edges.
    EXPECT_NE(image.pixel(1, centreY), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(centreX, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(centreX, centreY), qRgb(255, 255, 255));
    // Below the map the image stays white.
    EXPECT_EQ(image.pixel(320, 470), qRgb(255, 255, 255));
}

TEST(MapImageWriterRender, BackgroundIsWhiteUnlessOpaque) {
    for (const bool opaque : {false, true}) {
        PlasmidManager plasmid;
        fillPlasmid(plasmid);
        plasmid.options.backgroundColor = 0x00C0FF; // orange: red FF, green C0
        plasmid.options.opaqueBackground = opaque;
        const QImage image = renderMapImage(plasmid, QSize(200, 200), kClassic);
        EXPECT_EQ(image.pixel(199, 199), opaque ? qRgb(255, 192, 0) : qRgb(255, 255, 255));
    }
}

TEST(MapImageWriterRender, WritesEachFormat) {
    QTemporaryDir dir;
    PlasmidManager plasmid;
    fillPlasmid(plasmid);
    struct Case {
        const char* name;
        MapFileFormat format;
        QByteArray magic;
    };
    const Case cases[] = {{"m.png", MapFileFormat::Png, "\x89PNG"},
                          {"m.svg", MapFileFormat::Svg, "<?xml"},
                          {"m.pdf", MapFileFormat::Pdf, "%PDF"}};
    for (const Case& c : cases) {
        const std::string path = dir.filePath(c.name).toStdString();
        const FileResult written = writeMapFile(plasmid, path, c.format, QSize(300, 200), kClassic);
        ASSERT_TRUE(written) << written.description();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.magic)) << c.name;
    }
}

TEST(MapImageWriterRender, UnwritablePathFailsWithAReason) {
    PlasmidManager plasmid;
    const FileResult written = writeMapFile(plasmid, "/nonexistent-dir/map.png", MapFileFormat::Png,
                                            QSize(100, 100), kClassic);
    EXPECT_EQ(written.reason, "No such file or directory");
}

} // namespace
} // namespace orbicle
