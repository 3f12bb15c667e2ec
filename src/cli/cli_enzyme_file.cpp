/*
 * Supplies subcommands with their inputs for site work: the default enzyme file path, built from
 * the executable's folder and the user's configuration folder; sequences read from plasmid files
 * or other sequence files; and a site search over a loaded plasmid. Every failure prints an
 * "orbicle-cli: file: reason" line on err before returning, so callers only need to pass the
 * failure on. Only enzymesForSiteCuts stays silent.
 */
#include "cli/cli_enzyme_file.h"

#include "cli/cli_args.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/import/first_sequence_record.h"
#include "core/model/plasmid_manager.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <filesystem>

namespace orbicle::cli {

namespace {

std::string programDirectory() {
    std::error_code ec;
    // /proc/self/exe names the running binary on Linux. Where it cannot be read, Qt's application
    // directory is used if an application object exists, and "." is used otherwise.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path().string();
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath().toStdString();
    return ".";
}

std::string userConfigDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty location from Qt is passed on as an empty string rather than turned into
    // "/Orbicle".
    if (base.isEmpty())
        return {};
    return (base + QStringLiteral("/Orbicle")).toStdString();
}

} // namespace

std::unique_ptr<SequenceData> loadSequence(const std::string& path, std::ostream& err,
                                           Topology& topology) {
    // The topology is set before any read, so it is circular even when null is returned.
    topology = Topology::Circular;
    if (readsAsPlasmidFile(path)) {
        PlasmidManager plasmid;
        if (!loadPlasmid(path, plasmid, err))
            return nullptr;
        topology = plasmid.linear ? Topology::Linear : Topology::Circular;
        // A plasmid without a sequence gets an error line, yet the empty pointer is still
        // returned, so the caller receives null.
        if (!plasmid.sequence)
            reportFileError(err, path, "the plasmid has no sequence");
        return std::move(plasmid.sequence);
    }
    auto data = std::make_unique<SequenceData>();
    std::vector<std::string> warnings;
    const Result read = readFirstSequenceRecord(path, *data, warnings);
    // The warnings are printed even when the read then fails.
    for (const std::string& warning : warnings)
        reportFileError(err, path, "warning: " + warning);
    if (!read) {
        reportFileError(err, path,
                        "not a plasmid file nor a readable sequence file (" + read.reason + ")");
        return nullptr;
    }
    topology = data->linear ? Topology::Linear : Topology::Circular;
    return data;
}

std::string defaultEnzymeFile() {
    return enzymeFilePath(programDirectory(), userConfigDirectory());
}

Result loadEnzymeFile(const std::string& path, EnzymeList& enzymes, std::ostream& err) {
    const Result read = enzymes.load(path);
    if (!read)
        reportFileError(err, path, read.reasonWithPlace());
    return read;
}

bool searchPlasmidSites(PlasmidManager& plasmid, const std::string& plasmidPath,
                        const std::string& enzymePath, EnzymeList& enzymes, std::ostream& err) {
    if (!plasmid.sequence) {
        reportFileError(err, plasmidPath, "the plasmid has no sequence");
        return false;
    }
    if (!loadEnzymeFile(enzymePath, enzymes, err))
        return false;
    plasmid.sequence->rescanNeeded = true;
    return findAllSites(*plasmid.sequence, enzymes,
                        plasmid.linear ? Topology::Linear : Topology::Circular);
}

bool searchPlasmidFile(const std::string& plasmidPath, const std::string& enzymePath,
                       PlasmidManager& plasmid, EnzymeList& enzymes, std::ostream& err) {
    return loadPlasmid(plasmidPath, plasmid, err) &&
           searchPlasmidSites(plasmid, plasmidPath, enzymePath, enzymes, err);
}

std::unique_ptr<EnzymeList> enzymesForSiteCuts() {
    auto enzymes = std::make_unique<EnzymeList>();
    // An unreadable file or an empty list gives null, and nothing is printed, unlike with
    // loadEnzymeFile.
    if (!enzymes->load(defaultEnzymeFile()) || enzymes->empty())
        return nullptr;
    return enzymes;
}

} // namespace orbicle::cli
