#pragma once

#include "core/model/file_result.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace orbicle {

/// Runs the encoder on a SafeFileWriter's stream and commits the file only when the encoder
/// finished and every write succeeded; otherwise the previous file stays and the result says
/// why (the system's reason for a failed write, or that the image has a form the format
/// cannot hold when the encoder raised XGraphError for another cause).
FileResult writeExportFile(const std::string& path,
                           const std::function<void(std::ostream&)>& encode);

} // namespace orbicle
