/*
 * Exports a plasmid map as GIF, PCX, TIFF or a placeable Windows metafile. Bitmap formats go
 * through renderExportImage, then quantizeToExportPalette, then the writer for the format. A
 * metafile is instead recorded as drawing commands on a MetafileCanvas and written with a
 * placeable header around them. The caller picks the format from the save dialog's filter index or
 * the file's extension. exportGraphic checks the image size range, which only the bitmap formats
 * use, before writing.
 */
#include "render/graphic_export.h"

#include "core/export/export_palette.h"
#include "core/export/gif_writer.h"
#include "core/export/metafile_canvas.h"
#include "core/export/palette_quantizer.h"
#include "core/export/pcx_writer.h"
#include "core/export/placeable_metafile.h"
#include "core/export/tiff_writer.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"
#include "render/map_picture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>

namespace orbicle {

namespace {

/// The page a metafile's map is arranged for: 10 x 7.5 inches, the shape of a screen.
constexpr Rect kMetafilePage{0, 0, 14400, 10800};

std::string lowerExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    // A dot before the last separator belongs to a directory name, so "dir.v2/map" yields an empty
    // extension. "map." yields an empty extension as well.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

FileResult writeBitmapFile(const IndexedBitmap& bitmap, const std::string& path,
                           GraphicFormat format) {
    switch (format) {
    case GraphicFormat::Gif:
        return writeGifFile(bitmap, path, kExportComment);
    case GraphicFormat::Pcx:
        return writePcxFile(bitmap, path);
    case GraphicFormat::Tiff:
        return writeTiffFile(bitmap, path, kExportComment);
    case GraphicFormat::Metafile:
        // A metafile is not a bitmap, so this case falls through to the refusal below.
        break;
    }
    return FileResult::failure(FileStatus::Refused, path, "not a bitmap format");
}

FileResult writeGraphicFile(const PlasmidManager& plasmid, const std::string& path,
                            GraphicFormat format, const ExportImageSize& size,
                            const MapDrawOptions& options) {
    // Metafiles skip the pixel size and the rendering and quantising steps.
    if (format == GraphicFormat::Metafile) {
        const MapMetafile metafile = recordMapMetafile(plasmid, options);
        return writePlaceableMetafileFile(path, metafile.bounds, metafile.bytes);
    }
    const IndexedBitmap bitmap = quantizeToExportPalette(renderExportImage(plasmid, size, options));
    return writeBitmapFile(bitmap, path, format);
}

} // namespace

std::optional<GraphicFormat> graphicFormatForFilterIndex(int index) {
    switch (index) {
    // The numbering is 1-based, in the order of kExportFilter's entries.
    case 1:
        return GraphicFormat::Gif;
    case 2:
        return GraphicFormat::Pcx;
    case 3:
        return GraphicFormat::Tiff;
    case 4:
        return GraphicFormat::Metafile;
    default:
        return std::nullopt;
    }
}

std::optional<GraphicFormat> graphicFormatForPath(const std::string& path) {
    const std::string extension = lowerExtension(path);
    if (extension == "gif")
        return GraphicFormat::Gif;
    if (extension == "pcx")
        return GraphicFormat::Pcx;
    // Both the three-letter and the four-letter TIFF extension are accepted.
    if (extension == "tif" || extension == "tiff")
        return GraphicFormat::Tiff;
    if (extension == "wmf")
        return GraphicFormat::Metafile;
    return std::nullopt;
}

QImage renderExportImage(const PlasmidManager& plasmid, const ExportImageSize& size,
                         const MapDrawOptions& options) {
    const QSize pixels(size.width, size.height);
    // RGB32 has no alpha channel, so every pixel is an opaque colour for the quantizer to match.
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    // A 256-colour bitmap has no room for the blends of smoothed edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    paintMap(painter, plasmid, pixels, options);
    painter.end();
    return image;
}

IndexedBitmap quantizeToExportPalette(const QImage& image) {
    // Converting first lets each scan line be read as QRgb words whatever the input format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto& palette = exportPalette();
    // Eight bits per pixel gives indexes 0..255 into the export palette.
    IndexedBitmap bitmap(rgb.width(), rgb.height(), 8);
    bitmap.setColorTable(std::vector<ColorRef>(palette.begin(), palette.end()));
    PaletteQuantizer quantizer(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        // Each row is read through its own scan-line pointer and written through the bitmap's own
        // row.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto row = bitmap.row(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = line[x];
            // The quantizer maps each pixel's red, green and blue to the index of the nearest
            // palette entry.
            row[static_cast<std::size_t>(x)] = quantizer.indexOf(makeColor(
                static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                static_cast<std::uint8_t>(qBlue(pixel))));
        }
    }
    return bitmap;
}

MapMetafile recordMapMetafile(const PlasmidManager& plasmid, const MapDrawOptions& options) {
    MetafileCanvas canvas;
    MapPageSpec page;
    page.area = kMetafilePage;
    // The canvas reports whether it can turn text, and the layout uses this to place band names.
    page.bandText = canvas.turnsText();
    page.geometricArcs = options.geometricArcs;
    page.reading = options.reading;
    const std::unique_ptr<MapDrawing> drawing =
        options.layout.arrange(plasmid, screenMeasurer(), page);
    // The window is the drawing's fit bounds, and the same rectangle is returned as the bounds for
    // the placeable header.
    const Rect window = drawing->fitBounds();
    canvas.setAnisotropicWindow(window);
    // The background fill is drawn before the map, so the map is painted on top of it.
    if (plasmid.options.opaqueBackground)
        canvas.fillRect(window, plasmid.options.backgroundColor);
    drawing->draw(canvas);
    return {window, canvas.metafileBytes()};
}

FileResult exportGraphic(const PlasmidManager& plasmid, const std::string& path,
                         GraphicFormat format, const ExportImageSize& size,
                         const MapDrawOptions& options) {
    if (format != GraphicFormat::Metafile) {
        // The size range is checked only for bitmap formats; a metafile ignores the size.
        if (const auto rangeError = size.rangeError())
            return FileResult::failure(FileStatus::Refused, path, *rangeError);
    }
    return writeGraphicFile(plasmid, path, format, size, options);
}

} // namespace orbicle
