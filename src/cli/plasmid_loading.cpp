/*
 * Reads and writes plasmid files for commands and prints each failure and warning as an error
 * line. It also holds a file-wide salvage flag that SalvageScope sets for a scope and restores on
 * exit.
 */
#include "cli/plasmid_loading.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "core/model/plasmid_file.h"

#include <filesystem>
#include <fstream>

namespace orbicle::cli {

namespace {

// Read by every loadPlasmid call and changed only through SalvageScope, whose saved copy lets
// nested scopes restore correctly.
bool salvageDamagedFiles = false;

bool startsWithStreamHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char first = 0;
    // An empty or unreadable file fails get() and counts as having no header.
    return in.get(first) && first == ':';
}

} // namespace

bool readsAsPlasmidFile(const std::string& path) {
    std::error_code ec;
    // A path that is not a regular file, a missing one included, is also treated as a plasmid
    // file.
    return !std::filesystem::is_regular_file(path, ec) || startsWithStreamHeader(path);
}

Result loadPlasmid(const std::string& path, PlasmidManager& plasmid, std::ostream& err) {
    plasmid.setMeasurer(&labelMeasurer());
    PlasmidReadOptions options;
    options.salvage = salvageDamagedFiles;
    Result read = readPlasmidFile(path, plasmid, options);
    reportIfFailed(err, path, read);
    // Warnings are printed even when the read succeeds.
    for (const std::string& warning : read.warnings)
        reportFileError(err, path, "warning: " + warning);
    return read;
}

SalvageScope::SalvageScope(bool salvage) : previous_(salvageDamagedFiles) {
    salvageDamagedFiles = salvage;
}

SalvageScope::~SalvageScope() {
    salvageDamagedFiles = previous_;
}

Result savePlasmid(const std::string& path, const PlasmidManager& plasmid, std::ostream& err) {
    Result written = writePlasmidFile(path, plasmid);
    reportIfFailed(err, path, written);
    return written;
}

} // namespace orbicle::cli
