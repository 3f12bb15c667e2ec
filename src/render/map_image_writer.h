#pragma once

#include "render/map_picture.h"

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
/// the plasmid's background colour when Opaque Background is on), then the map. Standard style:
/// fitted and centred as drawMapPicture does, labels measured with Qt's fonts. Classic style, as
/// a bitmap export always did: the map extent, grown by 2 units, fitted with its aspect ratio
/// kept and its top-left corner on the device's, labels drawn with the plasmid's measurer.
void paintMap(QPainter& painter, const PlasmidManager& plasmid, QSize deviceSize,
              const MapDrawOptions& options);

/// The map as an image of the given size.
QImage renderMapImage(const PlasmidManager& plasmid, QSize size, const MapDrawOptions& options);

/// Writes the map as PNG (size in pixels), SVG (size in pixels) or PDF (a page of size in
/// points). The file is replaced only when it was written completely. On failure returns false
/// and says why in `error`.
bool writeMapFile(const PlasmidManager& plasmid, const std::string& path, MapFileFormat format,
                  QSize size, const MapDrawOptions& options, std::string& error);

} // namespace orbicle
