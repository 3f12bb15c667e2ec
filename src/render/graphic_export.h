#pragma once

#include "core/export/export_image_size.h"
#include "core/export/indexed_bitmap.h"
#include "core/model/file_result.h"
#include "core/model/geometry_types.h"
#include "render/map_draw_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace orbicle {

class PlasmidManager;

/// The graphic files a map is exported to.
enum class GraphicFormat { Gif, Pcx, Tiff, Metafile };

/// Texts of the export: the comment written into GIF and TIFF files, and the messages shown
/// (both with the caption kExportErrorCaption).
inline constexpr const char* kExportComment = "Created by Orbicle";
inline constexpr const char* kExportCreateFileError = "An error occurred while creating the file.";
inline constexpr const char* kExportUnknownFileType = "Unknown File Type selected";
inline constexpr const char* kExportErrorCaption = "Error";

/// The save dialog's filter list and the format of its 1-based filter index (1 GIF, 2 PCX,
/// 3 TIFF, 4 metafile); nullopt for any other index.
inline constexpr const char* kExportFilter =
    "Compuserve GIF file (*.GIF)|*.GIF|PCX file (*.PCX)|*.PCX|TIFF file (*.TIF)|*.TIF|"
    "Windows Metafile (*.WMF)|*.WMF|";
std::optional<GraphicFormat> graphicFormatForFilterIndex(int index);

/// The format named by a file's extension (.gif, .pcx, .tif or .tiff, .wmf; any case).
std::optional<GraphicFormat> graphicFormatForPath(const std::string& path);

/// The map as a bitmap export draws it, before quantising: the whole image filled with white
/// (or the background colour when Opaque Background is on), the map drawn as paintMap draws it
/// (fitted and centred), with crisp edges so its colours stay pure.
QImage renderExportImage(const PlasmidManager& plasmid, const ExportImageSize& size,
                         const MapDrawOptions& options);

/// The image as an 8-bit bitmap over the fixed export palette, each pixel the nearest entry.
IndexedBitmap quantizeToExportPalette(const QImage& image);

/// A recorded metafile of the map and the extent its placeable header gives.
struct MapMetafile {
    Rect bounds;
    std::vector<std::uint8_t> bytes;
};

/// Records the map at map scale: the layout arranges it for a 10 x 7.5 inch page, every name
/// outside its band (metafile text is not turned); the anisotropic window is the drawing's fit
/// bounds (the page of a standard map, the extent grown by 2 units of a classic one), filled
/// with the background colour when Opaque Background is on, then the map.
MapMetafile recordMapMetafile(const PlasmidManager& plasmid, const MapDrawOptions& options);

/// Exports the map to the file, which is replaced completely or not at all. The size applies
/// to the bitmap formats and must be in range. A failure carries the range message, or the
/// reason the file could not be written (the program shows it after kExportCreateFileError).
FileResult exportGraphic(const PlasmidManager& plasmid, const std::string& path,
                         GraphicFormat format, const ExportImageSize& size,
                         const MapDrawOptions& options);

} // namespace orbicle
