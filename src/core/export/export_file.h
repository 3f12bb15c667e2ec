#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace orbicle {

/// Creates (or truncates) the file and runs the encoder on it. Returns false when the file
/// cannot be created. A failed write or close raises XGraphError; the partial file is then
/// left in place for the caller to delete.
bool writeExportFile(const std::string& path, const std::function<void(std::ostream&)>& encode);

} // namespace orbicle
