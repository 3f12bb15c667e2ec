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
/// document's map. Failures are shown as messages; a partly written file is removed.
void runExportGraphicCommand(const PlasmidDocument& document, QWidget* parent);

} // namespace orbicle
