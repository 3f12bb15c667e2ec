/*
 * Picks the enzyme file path, preferring the user configuration folder's copy when it is a regular
 * file, and otherwise the program folder's.
 */
#include "core/analysis/enzyme_file_location.h"

#include <filesystem>

namespace orbicle {

std::string enzymeFilePath(const std::string& programDirectory,
                           const std::string& userConfigDirectory) {
    namespace fs = std::filesystem;
    if (!userConfigDirectory.empty()) {
        const fs::path userFile = fs::path(userConfigDirectory) / kEnzymeFileName;
        std::error_code ec;
        // Errors while checking count as absent.
        if (fs::is_regular_file(userFile, ec))
            return userFile.string();
    }
    return (fs::path(programDirectory) / kEnzymeFileName).string();
}

} // namespace orbicle
