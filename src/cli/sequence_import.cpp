/*
 * Imports one entry of a sequence file into a plasmid. readRecord detects the format, sends
 * feature-carrying formats through the GenBank record reader and other formats through
 * SequenceLoader, and reduces every result to an ImportRead. reportImportRead prints any warnings
 * and then the error line for the outcome. importSequenceFile hands the filled SequenceData to the
 * plasmid only on success, so a failed read leaves the plasmid untouched.
 */
#include "cli/sequence_import.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "core/import/base_letters.h"
#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_loader.h"
#include "core/model/plasmid_manager.h"

#include <memory>
#include <vector>

namespace orbicle::cli {

namespace {

/// The longest sequence a plasmid takes from a sequence file other than GenBank.
constexpr std::int32_t kMaxLoadedLength = 60000;

// Unreadable covers file-level failures, BadEntry a missing or refused entry, and TooLong a
// non-GenBank sequence above kMaxLoadedLength, which carries no reason string.
enum class ImportOutcome { Ok, Unreadable, TooLong, BadEntry };

struct ImportRead {
    // Starts as Unreadable so that any path that never sets the outcome is reported as a failure.
    ImportOutcome outcome = ImportOutcome::Unreadable;
    std::string reason;                   ///< why the entry was refused or the file unreadable
    std::vector<GenBankWarning> warnings; ///< what the GenBank reader put right
};

ImportRead unreadable(const Result& why) {
    return {ImportOutcome::Unreadable, why.reason, {}};
}

ImportRead readGenBankRecord(const std::string& path, std::int16_t entry, SequenceData& data) {
    GenBankReadOptions options;
    options.entry = entry;
    GenBankReadResult read = readFeatureRecordFile(data, path, options);
    // Begins as Unreadable with the reader's reason, then the checks below narrow the outcome.
    ImportRead result = unreadable(read.outcome);
    result.warnings = std::move(read.warnings);
    // A failed read whose file itself did not fail becomes BadEntry; a successful read with no
    // bases stays Unreadable, with its own reason.
    if (!read && !read.outcome.fileFailed())
        result.outcome = ImportOutcome::BadEntry;
    else if (read && data.length() > 0)
        result.outcome = ImportOutcome::Ok;
    else if (read)
        result.reason = "the record holds no bases";
    return result;
}

ImportRead readRecord(const std::string& path, std::int16_t entry, SequenceData& data) {
    const FormatDetection detection = detectSequenceFormat(path);
    if (!detection.outcome)
        return unreadable(detection.outcome);
    if (carriesFeatures(detection.format))
        return readGenBankRecord(path, entry, data);
    SequenceLoader loader;
    if (loader.open(path) < 1)
        return unreadable(loader.outcome);
    // Entries count from 1, so asking for entry 3 of a two-entry file is a BadEntry rather than a
    // read failure.
    if (entry > loader.entryCount)
        return {ImportOutcome::BadEntry, "no entry " + std::to_string(entry), {}};
    if (!loader.load(entry))
        return unreadable(loader.outcome);
    // The length is checked after load, so an over-long entry has already been read before it is
    // refused.
    if (loader.length > kMaxLoadedLength)
        return {ImportOutcome::TooLong, {}, {}};
    if (!fromLoader(data, loader))
        return {ImportOutcome::Unreadable, "out of memory", {}};
    std::vector<GenBankWarning> warnings;
    // A non-empty message from nonBaseWarning becomes a single warning alongside an otherwise
    // successful read.
    if (std::string warning = nonBaseWarning(data.bases); !warning.empty())
        warnings.push_back({0, std::move(warning)});
    return {ImportOutcome::Ok, {}, std::move(warnings)};
}

/// Prints why the read failed; returns whether it succeeded.
bool reportImportRead(const ImportRead& read, const std::string& path, std::ostream& err) {
    // Warnings are printed first, even when the read then fails.
    for (const GenBankWarning& warning : read.warnings)
        reportFileError(err, path, "warning: " + warning.describe());
    switch (read.outcome) {
    case ImportOutcome::Ok:
        return true;
    case ImportOutcome::TooLong:
        reportFileError(err, path, "The sequence you wish to load is too long for Orbicle");
        return false;
    case ImportOutcome::BadEntry:
        reportFileError(err, path, read.reason);
        return false;
    case ImportOutcome::Unreadable:
        reportFileError(err, path,
                        "An error occurred while attempting to import file " + path + " (" +
                            read.reason + ")");
        return false;
    }
    // Reached only for a value outside the enum, which counts as failure.
    return false;
}

} // namespace

bool importSequenceFile(const std::string& path, std::int16_t entry, PlasmidManager& plasmid,
                        std::ostream& err) {
    // Allocated before the read so readRecord fills it in place; ownership passes to the plasmid
    // only on success.
    auto data = std::make_unique<SequenceData>();
    if (!reportImportRead(readRecord(path, entry, *data), path, err))
        return false;
    plasmid.setMeasurer(&labelMeasurer());
    // linear is read into a local first because the order of argument evaluation is unspecified,
    // and the sequence may already be moved out of data when the second argument is evaluated.
    const bool linear = data->linear;
    plasmid.setSequence(std::move(data), linear);
    return true;
}

} // namespace orbicle::cli
