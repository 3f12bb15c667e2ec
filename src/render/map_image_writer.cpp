/*
 * Turns a plasmid's map into PNG, SVG or PDF bytes and files. Each format gets its own paint
 * device, an image for PNG, a generator for SVG and a paged writer for PDF, all writing into a
 * memory buffer. Every one is drawn through paintMap, which fills the background and then draws
 * the fitted map. writeMapFile writes the buffer to disk only after drawing succeeded, and
 * paintedMapArea repeats paintMap's fitting to report where the map lands.
 */
#include "render/map_image_writer.h"

#include "core/model/file_io.h"
#include "core/model/plasmid_manager.h"
#include "render/map_picture.h"
#include "render/qt_color.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace orbicle {

namespace {

void useSmoothDrawing(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

std::string lowerCase(std::string text) {
    // Each char is passed as unsigned char, since std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool writePng(const PlasmidManager& plasmid, QIODevice& file, QSize size,
              const MapDrawOptions& options) {
    const QImage image = renderMapImage(plasmid, size, options);
    return image.save(&file, "PNG");
}

bool writeSvg(const PlasmidManager& plasmid, QIODevice& file, QSize size,
              const MapDrawOptions& options) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    // At 96 dpi, with a view box equal to the size, one drawing unit is one SVG pixel.
    generator.setResolution(96);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Plasmid map"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    useSmoothDrawing(painter);
    paintMap(painter, plasmid, size, options);
    return painter.end();
}

bool writePdf(const PlasmidManager& plasmid, QIODevice& file, QSize size,
              const MapDrawOptions& options) {
    QPdfWriter writer(&file);
    // The page is sized in points and the resolution set to 72, so one device unit is one point
    // and the page is exactly `size`; zero margins leave the whole page to the map.
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Orbicle"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    useSmoothDrawing(painter);
    paintMap(painter, plasmid, size, options);
    return painter.end();
}

} // namespace

std::optional<MapFileFormat> mapFileFormatForPath(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    // Only a dot after the last separator starts an extension: "maps.v2/plasmid" gives nullopt,
    // "map.PNG" gives Png, and "map." gives an empty extension and so nullopt.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    const std::string extension = lowerCase(path.substr(dot + 1));
    if (extension == "png")
        return MapFileFormat::Png;
    if (extension == "svg")
        return MapFileFormat::Svg;
    if (extension == "pdf")
        return MapFileFormat::Pdf;
    return std::nullopt;
}

void paintMap(QPainter& painter, const PlasmidManager& plasmid, QSize deviceSize,
              const MapDrawOptions& options) {
    const PlasmidOptions& plasmidOptions = plasmid.options;
    const ColorRef background =
        plasmidOptions.opaqueBackground ? plasmidOptions.backgroundColor : kWhite;
    painter.save();
    // The background is filled in device coordinates whatever transform the caller set; restore
    // brings that transform back afterwards.
    painter.resetTransform();
    painter.fillRect(QRect(QPoint(0, 0), deviceSize), toQColor(background));
    drawMapPicture(painter, plasmid, screenMeasurer(), QRectF(QPointF(0, 0), QSizeF(deviceSize)),
                   pictureScale(QSizeF(deviceSize)), options);
    painter.restore();
}

Rect paintedMapArea(const PlasmidManager& plasmid, QSize deviceSize,
                    const MapDrawOptions& options) {
    const QRectF target(QPointF(0, 0), QSizeF(deviceSize));
    // bandText is true here, as in drawMapPicture, so the bounds describe the same drawing that
    // paintMap draws.
    const FittedMap map = fitMapToTarget(plasmid, screenMeasurer(), target,
                                         pictureScale(target.size()), true, options);
    const Rect drawn = map.drawing->drawnBounds();
    const QRectF area =
        map.toDevice.mapRect(QRectF(drawn.left, drawn.top, drawn.width(), drawn.height()));
    // Rounded outward: device bounds from 10.2 to 99.6 become 10 to 100.
    return {std::int32_t(std::floor(area.left())), std::int32_t(std::floor(area.top())),
            std::int32_t(std::ceil(area.right())), std::int32_t(std::ceil(area.bottom()))};
}

QImage renderMapImage(const PlasmidManager& plasmid, QSize size, const MapDrawOptions& options) {
    // RGB32 has no alpha; paintMap fills every pixel with the background before drawing.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    useSmoothDrawing(painter);
    paintMap(painter, plasmid, size, options);
    // Ending the painter finishes the drawing before the image is returned.
    painter.end();
    return image;
}

std::optional<QByteArray> encodeMapFile(const PlasmidManager& plasmid, MapFileFormat format,
                                        QSize size, const MapDrawOptions& options) {
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    bool drawn = false;
    switch (format) {
    case MapFileFormat::Png:
        drawn = writePng(plasmid, file, size, options);
        break;
    case MapFileFormat::Svg:
        drawn = writeSvg(plasmid, file, size, options);
        break;
    case MapFileFormat::Pdf:
        drawn = writePdf(plasmid, file, size, options);
        break;
    }
    file.close();
    // A failed draw discards whatever part of the buffer was written.
    if (!drawn)
        return std::nullopt;
    return bytes;
}

FileResult writeMapFile(const PlasmidManager& plasmid, const std::string& path,
                        MapFileFormat format, QSize size, const MapDrawOptions& options) {
    const std::optional<QByteArray> bytes = encodeMapFile(plasmid, format, size, options);
    // Nothing at the path is touched when drawing fails.
    if (!bytes)
        return FileResult::failure(FileStatus::WriteFailed, path,
                                   "the map could not be drawn into the file");
    return writeFileSafely(path, std::string_view(bytes->constData(), std::size_t(bytes->size())));
}

} // namespace orbicle
