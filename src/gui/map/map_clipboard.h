#pragma once

#include <QMimeData>
#include <memory>

namespace orbicle {

class PlasmidDocument;

/// The document's map for the clipboard, in its layout: as SVG ("image/svg+xml") and as a
/// 640 x 480 bitmap.
std::unique_ptr<QMimeData> makeMapMimeData(const PlasmidDocument& document);
/// Empties the clipboard and puts the map on it.
void copyMapToClipboard(const PlasmidDocument& document);

} // namespace orbicle
