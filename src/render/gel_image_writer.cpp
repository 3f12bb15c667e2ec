/*
 * Paints a laid-out agarose gel and writes it to a file. paintGel fills the gel, sizes the font
 * from the layout height, and draws each lane's well, title and bands, adding band sizes beside
 * ladder lanes. writeGelFile encodes the gel as PNG, SVG or PDF at the layout's size into an
 * in-memory buffer. It passes the bytes to writeFileSafely only when drawing succeeded, so a
 * failed draw never touches the target path.
 */
#include "render/gel_image_writer.h"

#include "core/model/file_io.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>

namespace orbicle {

namespace {

const QColor kGel(38, 42, 48);
const QColor kWell(12, 14, 16);
const QColor kText(230, 230, 230);

QString sizeText(std::int32_t size) {
    return QString::number(size);
}

void paintBand(QPainter& painter, const GelLane& lane, const GelBand& band) {
    // Alpha grows with the number of sizes merged into the band: one size gives 150, two give 200,
    // and three or more reach the cap of 255.
    const int alpha = std::min(255, 150 + 50 * static_cast<int>(band.sizes.size() - 1));
    const QColor colour = lane.ladder ? QColor(200, 200, 200, alpha) : QColor(240, 250, 255, alpha);
    painter.fillRect(QRectF(lane.x, band.y - band.thickness / 2.0, lane.width, band.thickness),
                     colour);
}

void paintLadderSizes(QPainter& painter, const GelLane& lane, double fontHeight) {
    // Starting one font height above zero guarantees that the first band gets a label.
    double lastLabelY = -fontHeight;
    for (const GelBand& band : lane.bands) {
        if (band.y - lastLabelY < fontHeight)
            continue; // a label that would overlap the one above is left out
        // Spacing is measured from the last label drawn, not the last band, so a run of close
        // bands keeps its labels at least one font height apart.
        lastLabelY = band.y;
        // The box ends half a font height left of the lane and is centred vertically on the band.
        const QRectF box(0.0, band.y - fontHeight, lane.x - fontHeight * 0.5, fontHeight * 2.0);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, sizeText(band.sizes.front()));
    }
}

void paintLane(QPainter& painter, const GelLayout& layout, const GelLane& lane, double fontHeight) {
    painter.fillRect(QRectF(lane.x, layout.wellY, lane.width, layout.wellHeight), kWell);
    // The title box extends 30 % of the lane width past each side and fills the space above the
    // wells.
    const QRectF titleBox(lane.x - lane.width * 0.3, 0.0, lane.width * 1.6, layout.wellY);
    painter.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(lane.title));
    for (const GelBand& band : lane.bands)
        paintBand(painter, lane, band);
    if (lane.ladder)
        paintLadderSizes(painter, lane, fontHeight);
}

bool paintOn(QPaintDevice& device, const GelLayout& layout) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintGel(painter, layout);
    // The result of end() is returned, so a painter that cannot finish counts as a failure.
    return painter.end();
}

QSize pictureSize(const GelLayout& layout) {
    // Fractional layout sizes are truncated to whole pixels.
    return QSize(static_cast<int>(layout.width), static_cast<int>(layout.height));
}

bool encode(const GelLayout& layout, MapFileFormat format, QIODevice& file) {
    const QSize size = pictureSize(layout);
    switch (format) {
    case MapFileFormat::Png: {
        QImage image(size, QImage::Format_RGB32);
        return paintOn(image, layout) && image.save(&file, "PNG");
    }
    case MapFileFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        // With 96 dpi and a view box equal to the size, one layout unit is one SVG unit.
        generator.setResolution(96);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Agarose gel"));
        return paintOn(generator, layout);
    }
    case MapFileFormat::Pdf: {
        QPdfWriter writer(&file);
        // The page is sized in points and the resolution is 72, so one layout unit is one point.
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Orbicle"));
        return paintOn(writer, layout);
    }
    }
    // Reached only for a format value outside the cases above.
    return false;
}

} // namespace

void paintGel(QPainter& painter, const GelLayout& layout) {
    // save and restore leave the caller's font and pen as they were.
    painter.save();
    painter.fillRect(QRectF(0.0, 0.0, layout.width, layout.height), kGel);
    // The font is 2.2 % of the height, never below 6. For example, a height of 400 gives 8.8, and
    // the pixel size becomes 8.
    const double fontHeight = std::max(6.0, layout.height * 0.022);
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(fontHeight));
    painter.setFont(font);
    painter.setPen(kText);
    for (const GelLane& lane : layout.lanes)
        paintLane(painter, layout, lane, fontHeight);
    painter.restore();
}

FileResult writeGelFile(const GelLayout& layout, const std::string& path, MapFileFormat format) {
    QByteArray bytes;
    QBuffer file(&bytes);
    // Encoding goes to memory first, so the file is written only after the whole picture has been
    // drawn.
    file.open(QIODevice::WriteOnly);
    const bool drawn = encode(layout, format, file);
    file.close();
    if (!drawn)
        return FileResult::failure(FileStatus::WriteFailed, path,
                                   "the gel could not be drawn into the file");
    return writeFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace orbicle
