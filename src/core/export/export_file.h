#pragma once

#include "core/model/result.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace orbicle {

/// Runs the encoder on a SafeFileWriter's stream and commits the file only when the encoder
/// finished and every write succeeded; otherwise the previous file stays and the result says
/// why (the system's reason for a failed write, else the cause the encoder's XGraphError
/// carries, such as an image of a form the format cannot hold).
Result writeExportFile(const std::string& path, const std::function<void(std::ostream&)>& encode);

} // namespace orbicle
