#pragma once

#include "core/model/result.h"

#include <QString>

class QWidget;

namespace orbicle {

class DocumentManager;

/// Where the global options file lives: beside the program, and the user's configuration
/// folder, whose copy is the one read at start-up when it exists.
void setGlobalOptionsFolders(const QString& appDirectory, const QString& configDirectory);

/// Writes the global options to ORBICLE.CFG: over the configuration folder's copy when there
/// is one (so the next start reads what was written), else beside the program, else into the
/// configuration folder. The result names the file written, or says why none could be.
Result saveGlobalOptions();

/// "Proper&ties...": the "Orbicle Properties" sheet on the global options; on OK the options
/// file is written and every open plasmid redraws.
bool runGlobalPropertiesCommand(QWidget* parent, DocumentManager& manager);

} // namespace orbicle
