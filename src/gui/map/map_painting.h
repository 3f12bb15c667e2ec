#pragma once

#include "core/model/geometry_types.h"
#include "render/map_picture.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// Draws the plasmid in the classic style onto a painter whose transform already maps map
/// units to its device, from the geometry stored in its objects.
void paintPlasmid(QPainter& painter, const PlasmidManager& plasmid);

/// Outlines the label box of every selected object, and the band box of selected arcs, in
/// black on a grey background and otherwise in the inverse of the background colour. With a
/// standard layout the boxes are those the layout drew.
void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid,
                         const MapLayout* layout = nullptr);

/// The area a drawing of the plasmid covers, in map units (classic style).
Rect plasmidMapExtent(const PlasmidManager& plasmid);

/// The map as an SVG document. Standard style: 640 x 480 pixels, drawn as every picture is;
/// classic style: the extent grown by 2 units at 96 pixels per inch.
QByteArray renderClipboardSvg(const PlasmidManager& plasmid, const MapDrawOptions& options);
/// The map drawn into a bitmap of the given size, on white (or on the background colour when
/// the background is opaque): fitted and centred.
QImage renderClipboardImage(const PlasmidManager& plasmid, QSize size,
                            const MapDrawOptions& options);

} // namespace orbicle
