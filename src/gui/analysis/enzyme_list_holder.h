#pragma once

#include "core/model/result.h"

#include <QString>

namespace orbicle {

class EnzymeList;

/// Where the enzyme file is looked for: the user's configuration folder first, then the
/// program's folder. Unset folders default to the standard configuration location and the
/// folder of the running program.
void setEnzymeFileFolders(const QString& programDirectory, const QString& configDirectory);

/// The enzyme file read at the first use of the list.
QString enzymeFileToRead();

/// The program's one enzyme list, read from the enzyme file the first time it is asked for
/// (with the busy cursor). A missing or unreadable file gives an empty list without a message.
EnzymeList& loadedEnzymeList();

/// Writes the list (sorted, twins recomputed) to the enzyme file: over the configuration
/// folder's copy when there is one, else beside the program, else into the configuration
/// folder. The result names the file written, or says why none could be written.
Result saveEnzymeList();

} // namespace orbicle
