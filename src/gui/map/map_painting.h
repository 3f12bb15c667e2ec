#pragma once

#include "core/model/geometry_types.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace orbicle {

class PlasmidManager;
class TextMeasurer;

/// The measurer the program lays labels out with (screen fonts).
const TextMeasurer& screenMeasurer();

/// Draws the plasmid onto a painter whose transform already maps map units to its device.
/// This is the one place the map view, the clipboard and images draw the map through.
void paintPlasmid(QPainter& painter, const PlasmidManager& plasmid);

/// Outlines the label box of every selected object, and the band box of selected arcs, in
/// black on a grey background and otherwise in the inverse of the background colour.
void paintSelectionMarks(QPainter& painter, const PlasmidManager& plasmid);

/// The area a drawing of the plasmid covers, in map units.
TRect plasmidMapExtent(const PlasmidManager& plasmid);

/// The map as an SVG document covering its extent grown by 2 units.
QByteArray renderMapSvg(const PlasmidManager& plasmid);
/// The map drawn into a bitmap of the given size, keeping its proportions, on white (or on
/// the background colour when the background is opaque).
QImage renderMapImage(const PlasmidManager& plasmid, QSize size);

} // namespace orbicle
