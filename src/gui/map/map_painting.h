#pragma once

#include "core/model/geometry_types.h"
#include "render/map_picture.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

class PlasmidDocument;

/// How the document's maps are drawn: by its layout, with the program's arc setting.
MapDrawOptions drawOptionsOf(const PlasmidDocument& document);

/// Outlines the label box of every selected object, and the band box of selected arcs, as the
/// drawing shows them, in black on a grey background and otherwise in the inverse of the
/// background colour.
void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid,
                         const MapDrawing& drawing);

/// The map as an SVG document of 640 x 480 pixels, drawn as every picture is.
QByteArray renderClipboardSvg(const PlasmidManager& plasmid, const MapDrawOptions& options);
/// The map drawn into a bitmap of the given size, on white (or on the background colour when
/// the background is opaque): fitted and centred.
QImage renderClipboardImage(const PlasmidManager& plasmid, QSize size,
                            const MapDrawOptions& options);

} // namespace orbicle
