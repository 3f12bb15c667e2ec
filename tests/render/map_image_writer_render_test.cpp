// Whole maps rendered to images and files.
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"
#include "render/qt_text_measurer.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// The objects below are placed by hand: the classic style draws that stored geometry.
const auto kClassicLayout = PlasmidLayout::create(MapStyle::Classic);
const MapDrawOptions kClassic{*kClassicLayout, true};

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

/// The smallest rectangle holding every pixel that is not white.
QRect inkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                area = area.united(QRect(x, y, 1, 1));
    return area;
}

TEST(MapImageWriterRender, ClassicMapIsFittedAndCentred) {
    PlasmidManager plasmid;
    QtTextMeasurer measurer;
    plasmid.setMeasurer(&measurer);
    fillPlasmid(plasmid);
    // Extent: x from -1750 to 3502, y from -1750 to 1750 (grown by 2): wider than tall, so it
    // spans the whole width (the circle touches the left edge; the label's box, wider than its
    // text, the right one) and sits in the middle of the height, in either picture shape.
    for (const QSize size : {QSize(640, 480), QSize(480, 640)}) {
        const QImage image = renderMapImage(plasmid, size, kClassic);
        ASSERT_EQ(image.size(), size);
        const QRect inked = inkedArea(image);
        EXPECT_LE(inked.left(), 2);
        EXPECT_NEAR(inked.top(), size.height() - 1 - inked.bottom(), 3) << inked.top();
        EXPECT_GT(inked.top(), 10); // not pinned to the top edge
    }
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
