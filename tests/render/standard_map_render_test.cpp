// The standard map drawn into pictures and printed pages, with Qt's fonts: centred in its
// target, every geometry rule kept on a real vector, a legend for grouped labels in print.
#include "core/map/labelled_vectors.h"
#include "core/map/map_geometry_checks.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"
#include "render/map_picture.h"
#include "render/map_printout.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// One layout of the standard style, built once when the file loads and shared by every test
// through kStandard.
const auto kStandardLayout = PlasmidLayout::create(MapStyle::Standard);
const MapDrawOptions kStandard{*kStandardLayout, true};

/// The box of every pixel that is not white.
QRect drawnPixels(const QImage& image) {
    // A default QRect is null, and uniting a null rect with another yields the other, so the first
    // non-white pixel starts the box; an all-white image returns an empty rect.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

TEST(StandardMapPicture, RealVectorsKeepEveryRuleWithRealFonts) {
    for (const char* file :
         {"pUC19.gb", "pBR322.gb", "pBAD30.gb", "addgene-plasmid-39296-sequence-49545.gbk"}) {
        const auto plasmid = test::labelledVector(file, &screenMeasurer());
        // Each vector is laid out at a landscape size and a square size, so the rules are checked
        // under both aspect ratios.
        for (const QSize size : {QSize(640, 480), QSize(1200, 1200)}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(size.width()));
            QTransform toDevice;
            // The target rect is the whole picture, and its scale comes from pictureScale of the
            // same size.
            const MapLayout layout =
                layoutForTarget(*plasmid, screenMeasurer(), QRectF(QPointF(0, 0), QSizeF(size)),
                                pictureScale(QSizeF(size)), true, toDevice);
            // Each fault string is reported on its own and the loops go on, so one run lists every
            // broken rule for every file and size.
            for (const std::string& fault : test::circularLayoutFaults(layout, *plasmid))
                ADD_FAILURE() << fault;
            // At 640 by 480 the radius must exceed 480 / 5 = 96; at 1200 square it must exceed
            // 240.
            EXPECT_GT(layout.radius, std::min(layout.page.width(), layout.page.height()) / 5)
                << "the circle keeps a good part of the picture";
        }
    }
}

TEST(StandardMapPicture, TheDrawingIsCentredWithAMargin) {
    const auto plasmid = test::labelledVector("pBR322.gb", &screenMeasurer());
    const QImage image = renderMapImage(*plasmid, QSize(640, 480), kStandard);
    const QRect drawn = drawnPixels(image);
    ASSERT_FALSE(drawn.isEmpty());
    // right() and bottom() give the last drawn pixel, so 635 of 0..639 and 475 of 0..479 leave
    // four clear pixels on those sides, matching the 4 on the left and top.
    EXPECT_GE(drawn.left(), 4);
    EXPECT_GE(drawn.top(), 4);
    EXPECT_LE(drawn.right(), 635);
    EXPECT_LE(drawn.bottom(), 475);
    // The circle is in the middle; labels around it may reach further on one side.
    EXPECT_NEAR((drawn.top() + drawn.bottom()) / 2.0, 240, 480 * 0.1);
    // The tolerance is a tenth of each side: the centre must lie within 240 ± 48 vertically and
    // 320 ± 64 horizontally.
    EXPECT_NEAR((drawn.left() + drawn.right()) / 2.0, 320, 640 * 0.1);
}

TEST(StandardMapPicture, ALongLabelIsCutShortNotTheMapShrunk) {
    PlasmidManager plain;
    plain.initBlank("pLong", 4000, false);
    plain.addObject(std::make_unique<MarkerObject>(StyleText("EcoRI"), 1000));
    PlasmidManager longName;
    longName.initBlank("pLong", 4000, false);
    longName.addObject(std::make_unique<MarkerObject>(StyleText(std::string(200, 'x')), 1000));
    const QRectF target(0, 0, 800, 600);
    QTransform toDevice;
    // Both maps use the same target and scale 16.2 and differ only in the marker's name, so any
    // change in radius or text height comes from the label; the second call overwrites toDevice.
    const MapLayout a = layoutForTarget(plain, screenMeasurer(), target, 16.2, true, toDevice);
    const MapLayout b = layoutForTarget(longName, screenMeasurer(), target, 16.2, true, toDevice);
    ASSERT_EQ(b.labels.size(), 1u);
    // The last three characters of the shown text must be the dots.
    EXPECT_EQ(b.labels[0].text.text.substr(b.labels[0].text.text.size() - 3), "...");
    EXPECT_EQ(b.labels[0].names[0], std::string(200, 'x')) << "the whole name stays for the tip";
    // The long name may cost the map at most half the radius of the plain one.
    EXPECT_GT(b.radius, a.radius / 2);
    EXPECT_EQ(b.labels[0].box.height(), a.labels[0].box.height()) << "one text size";
}

TEST(StandardMapPrintout, AVectorWithItsSingleCuttersPrintsOnOnePage) {
    // The legend's room is measured on the map drawn above it, whose groups differ from
    // those of a map with the whole page.
    const auto plasmid = test::labelledVector("pUC19.gb", &screenMeasurer());
    const MapPrintout printout(*plasmid, kStandard, screenMeasurer());
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("puc19.pdf"));
    writer.setResolution(150);
    // The page size is in the writer's device pixels at 150 dots per inch, with that resolution
    // given for both axes.
    EXPECT_EQ(printout.pageCount(QSize(writer.width(), writer.height()), 150, 150), 1);
}

TEST(StandardMapPrintout, GroupedLabelsAreListedInALegendThatGoesOnToMorePages) {
    QTemporaryDir dir;
    PlasmidManager plasmid;
    plasmid.initBlank("pCrowd", 10000, false);
    for (int i = 0; i < 1500; ++i) {
        auto site = std::make_unique<MarkerObject>(StyleText("Enzyme" + std::to_string(i)),
                                                   (i * 37) % 10000);
        // These sites are marked automatic and added with appendStored, unlike the addObject
        // markers in the test above.
        site->automatic = true;
        plasmid.appendStored(std::move(site));
    }
    const MapPrintout printout(plasmid, kStandard, screenMeasurer());
    QPdfWriter writer(dir.filePath("crowd.pdf"));
    writer.setResolution(150);
    const QSize page(writer.width(), writer.height());
    const int pages = printout.pageCount(page, 150, 150);
    EXPECT_GT(pages, 1) << "fifteen hundred names do not fit under the map";
    // printTo must print exactly the pages that pageCount reported.
    EXPECT_EQ(printout.printTo(writer), pages);

    // A page's worth of names is on the first page, under the map.
    QImage first(page / 4, QImage::Format_RGB32);
    first.fill(Qt::white);
    QPainter painter(&first);
    // The image is a quarter of the page, so 37 dots per inch (150 / 4, rounded down) keeps the
    // page proportioned as in print; page 1 is painted.
    printout.paintPage(painter, first.size(), 37, 37, 1);
    painter.end();
    const QRect drawn = drawnPixels(first);
    // The lowest drawn pixel must lie in the bottom quarter, below row height × 3 / 4.
    EXPECT_GT(drawn.bottom(), first.height() * 3 / 4) << "the legend fills the foot of the page";
}

} // namespace
} // namespace orbicle
