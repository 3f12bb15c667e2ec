#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orbicle {

class PlasmidDocument;

/// The save dialog's filters in the form the file dialog takes, one per format in the order
/// of their 1-based filter indices.
QStringList exportFileFilters();

/// Command 106: asks for a file and a format, for bitmaps also the image size, and writes the
/// document's map. An export extension typed in the name decides the format; any other name
/// gets the chosen filter's extension added. Failures are shown as messages with the reason;
/// the file is replaced completely or not at all.
void runExportGraphicCommand(const PlasmidDocument& document, QWidget* parent);

} // namespace orbicle
