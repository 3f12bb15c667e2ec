#pragma once

#include <QMimeData>
#include <memory>

namespace orbicle {

class PlasmidManager;

/// The map for the clipboard, in the program's map style: as SVG ("image/svg+xml") and as a
/// 640 x 480 bitmap.
std::unique_ptr<QMimeData> makeMapMimeData(const PlasmidManager& plasmid);
/// Empties the clipboard and puts the map on it.
void copyMapToClipboard(const PlasmidManager& plasmid);

} // namespace orbicle
