#pragma once

#include "core/model/file_result.h"
#include "render/map_picture.h"

#include <QByteArray>
#include <QSize>
#include <optional>
#include <string>

class QImage;
class QPainter;

namespace orbicle {

class PlasmidManager;

/// The files a map can be written to.
enum class MapFileFormat { Png, Svg, Pdf };

/// The format named by a file name's extension (case-insensitive), if any.
std::optional<MapFileFormat> mapFileFormatForPath(const std::string& path);

/// Paints the map onto a device of `deviceSize` units: the whole device filled with white (or
/// the plasmid's background colour when Opaque Background is on), then the map, fitted and
/// centred as drawMapPicture does, in either layout.
void paintMap(QPainter& painter, const PlasmidManager& plasmid, QSize deviceSize,
              const MapDrawOptions& options);

/// Where paintMap draws the map on a device of `deviceSize`: the bounds of everything drawn,
/// in device units, rounded outward.
Rect paintedMapArea(const PlasmidManager& plasmid, QSize deviceSize, const MapDrawOptions& options);

/// The map as an image of the given size.
QImage renderMapImage(const PlasmidManager& plasmid, QSize size, const MapDrawOptions& options);

/// The map file's bytes: PNG (size in pixels), SVG (size in pixels) or PDF (a page of size in
/// points); nullopt when it could not be drawn.
std::optional<QByteArray> encodeMapFile(const PlasmidManager& plasmid, MapFileFormat format,
                                        QSize size, const MapDrawOptions& options);

/// Writes the map file through a SafeFileWriter: the file is replaced completely or not at
/// all, and a failure says why.
FileResult writeMapFile(const PlasmidManager& plasmid, const std::string& path,
                        MapFileFormat format, QSize size, const MapDrawOptions& options);

} // namespace orbicle
