#include "cli/cli_enzyme_file.h"

#include "cli/cli_args.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_manager.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <filesystem>

namespace orbicle::cli {

namespace {

std::string programDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path().string();
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath().toStdString();
    return ".";
}

std::string userConfigDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return {};
    return (base + QStringLiteral("/Orbicle")).toStdString();
}

} // namespace

std::string defaultEnzymeFile() {
    return enzymeFilePath(programDirectory(), userConfigDirectory());
}

ReadResult loadEnzymeFile(const std::string& path, EnzymeList& enzymes, std::ostream& err) {
    ReadResult read;
    enzymes.load(path, &read);
    if (!read)
        reportFileError(err, path, read.description());
    return read;
}

bool searchPlasmidFile(const std::string& plasmidPath, const std::string& enzymePath,
                       PlasmidManager& plasmid, EnzymeList& enzymes, std::ostream& err) {
    if (!loadPlasmid(plasmidPath, plasmid, err))
        return false;
    if (!plasmid.sequence) {
        reportFileError(err, plasmidPath, "the plasmid has no sequence");
        return false;
    }
    if (!loadEnzymeFile(enzymePath, enzymes, err))
        return false;
    plasmid.sequence->rescanNeeded = true;
    return findAllSites(*plasmid.sequence, enzymes);
}

} // namespace orbicle::cli
