#pragma once

#include <string>

namespace orbicle {

inline constexpr const char* kEnzymeFileName = "ORBICLE.ENZ";

/// The enzyme file the program uses: the one in the user's configuration folder when it
/// exists there, else the one beside the program. Either folder may be empty (unknown).
std::string enzymeFilePath(const std::string& programDirectory,
                           const std::string& userConfigDirectory);

} // namespace orbicle
