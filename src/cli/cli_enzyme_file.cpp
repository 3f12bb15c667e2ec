#include "cli/cli_enzyme_file.h"

#include "cli/cli_args.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_search.h"
#include "core/import/base_letters.h"
#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_loader.h"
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

/// The first entry of a sequence file in any readable format, at any length. What was put
/// right or looks wrong goes to `warnings`.
Result readSequenceFile(const std::string& path, SequenceData& data,
                        std::vector<std::string>& warnings) {
    const FormatDetection detection = detectSequenceFormat(path);
    if (!detection.outcome)
        return detection.outcome;
    if (carriesFeatures(detection.format)) {
        GenBankReadResult read = readFeatureRecordFile(data, path);
        for (const GenBankWarning& warning : read.warnings)
            warnings.push_back(warning.describe());
        return read.outcome;
    }
    SequenceLoader loader;
    if (loader.detect(path) < 1 || !loader.load(1))
        return loader.outcome;
    if (!fromLoader(data, loader))
        return Result::failure(ResultStatus::OutOfMemory, path, "out of memory");
    if (std::string warning = nonBaseWarning(data.bases); !warning.empty())
        warnings.push_back(std::move(warning));
    return loader.outcome;
}

} // namespace

std::unique_ptr<SequenceData> loadSequence(const std::string& path, std::ostream& err,
                                           Topology& topology) {
    topology = Topology::Circular;
    if (readsAsPlasmidFile(path)) {
        PlasmidManager plasmid;
        if (!loadPlasmid(path, plasmid, err))
            return nullptr;
        topology = plasmid.linear ? Topology::Linear : Topology::Circular;
        if (!plasmid.sequence)
            reportFileError(err, path, "the plasmid has no sequence");
        return std::move(plasmid.sequence);
    }
    auto data = std::make_unique<SequenceData>();
    std::vector<std::string> warnings;
    const Result read = readSequenceFile(path, *data, warnings);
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
    if (!enzymes->load(defaultEnzymeFile()) || enzymes->empty())
        return nullptr;
    return enzymes;
}

} // namespace orbicle::cli
