#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orbicle {

/// Reads a whole file; nullopt when it cannot be opened or read, or is larger than maxBytes.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes = std::size_t(1) << 31);

/// Writes the bytes to a temporary file in the target's folder and renames it over the
/// target, so a failed write never destroys the previous file. On failure the temporary is
/// removed and error says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

} // namespace orbicle
