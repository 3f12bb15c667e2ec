#pragma once

#include "core/model/result.h"

#include <QString>
#include <functional>
#include <string>

namespace orbicle {

/// Writes a file the program keeps for itself (the global options, the enzyme list) where the
/// next start reads it: over the copy in the user's configuration folder when there is one,
/// else beside the program, else into a new copy in the configuration folder. `write` writes
/// the file at the path it is given. The result names the file written, or says why the last
/// place tried could not take it.
Result saveProgramFile(const QString& name, const QString& programFolder,
                       const QString& configFolder,
                       const std::function<Result(const std::string& path)>& write);

} // namespace orbicle
