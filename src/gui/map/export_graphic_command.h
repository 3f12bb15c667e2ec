#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orbicle {

class PlasmidDocument;

/// The save dialog's filters in the form the file dialog takes, one per format in the order
/// of their 1-based filter indices: GIF, PCX, TIFF, metafile, then PNG, SVG and PDF.
QStringList exportFileFilters();

/// Command 106: asks for a file and a format, for bitmaps and pictures also the size, and
/// writes the document's map (PNG, SVG and PDF at up to 20000 pixels a side, PDF in points). An
/// export extension typed in the name decides the format; any other name gets the chosen filter's
/// extension added. Failures are shown as messages with the reason; the file is replaced completely
/// or not at all.
void runExportGraphicCommand(const PlasmidDocument& document, QWidget* parent);

} // namespace orbicle
