#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "cli/sequence_output.h"
#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/plasmid_record.h"
#include "core/import/sequence_loader.h"
#include "core/import/sequence_writer.h"
#include "core/model/file_io.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orbicle::cli {

namespace {

/// The output format: --format, else the output's extension. Prints the usage error when
/// neither names one.
std::optional<SequenceFileFormat> outputFormat(const CliArgs& args, const std::string& output,
                                               std::ostream& err) {
    if (const auto named = args.value("--format")) {
        const auto format = sequenceFormatNamed(*named);
        if (!format)
            reportUsageError(err, "--format takes genbank, fasta or embl, not \"" + *named + "\"");
        return format;
    }
    const auto format = sequenceFormatForPath(output);
    if (!format)
        reportUsageError(err, output + ": the extension names no format (" + kSequenceExtensions +
                                  "); give --format");
    return format;
}

/// Reads entry `entry` of a sequence file of any readable format, at any length, printing
/// what the GenBank reader put right; false after printing the error line.
bool readSequenceRecord(const std::string& path, std::int64_t entry, SequenceData& data,
                        std::ostream& err) {
    const FormatDetection detection = detectSequenceFormat(path);
    if (reportIfFailed(err, path, detection.outcome))
        return false;
    if (carriesFeatures(detection.format)) {
        GenBankReadOptions options;
        options.entry = static_cast<std::int32_t>(entry);
        const GenBankReadResult read = readFeatureRecordFile(data, path, options);
        for (const GenBankWarning& warning : read.warnings)
            reportFileError(err, path, "warning: " + warning.describe());
        if (reportIfFailed(err, path, read.outcome))
            return false;
        if (data.bases.empty()) {
            reportFileError(err, path, "the record holds no bases");
            return false;
        }
        return true;
    }
    SequenceLoader loader;
    if (loader.open(path) < 1) {
        reportFileError(err, path, loader.outcome.reasonWithPlace());
        return false;
    }
    if (entry > loader.entryCount) {
        reportFileError(err, path,
                        "no entry " + std::to_string(entry) + " (the file holds " +
                            std::to_string(loader.entryCount) + ")");
        return false;
    }
    if (!loader.load(static_cast<std::int16_t>(entry)) || !fromLoader(data, loader)) {
        reportFileError(err, path, loader.outcome.reasonWithPlace());
        return false;
    }
    return true;
}

/// The record to write and its topology, from a plasmid file or a sequence file.
bool readInput(const std::string& path, std::int64_t entry, SequenceData& record,
               std::ostream& err) {
    if (!readsAsPlasmidFile(path))
        return readSequenceRecord(path, entry, record, err);
    PlasmidManager plasmid;
    if (!loadPlasmid(path, plasmid, err))
        return false;
    return !reportIfFailed(err, path, plasmidRecord(plasmid, record));
}

} // namespace

int runConvert(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--format", "--entry"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--format", "--entry"}) || !output || args.positional().size() != 1)
        return reportUsage(io.err, args, "convert");
    const auto entry = entryOption(args, INT16_MAX, io.err);
    if (!entry)
        return kExitUsage;
    const auto format = outputFormat(args, *output, io.err);
    if (!format)
        return kExitUsage;
    const std::string& input = args.positional()[0];
    if (reportIfFailed(io.err, input, checkInputFile(input, kMaxSequenceFileBytes)) ||
        reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    SequenceData record;
    if (!readInput(input, *entry, record, io.err))
        return kExitBadInput;
    const Result written = writeSequenceOutput(*output, record, *format);
    if (reportIfFailed(io.err, written.fileFailed() ? *output : input, written))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
