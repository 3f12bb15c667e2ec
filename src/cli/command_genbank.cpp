#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "core/import/feature_record_reader.h"
#include "core/import/genbank_reader.h"
#include "core/import/genbank_tables.h"
#include "core/model/file_io.h"

#include <ostream>
#include <sstream>

namespace orbicle::cli {

namespace {

Json rangesToJson(const Feature& feature, std::int32_t sequenceLength) {
    Json ranges = Json::array();
    for (const FeatureRange& range : feature.ranges(sequenceLength))
        ranges.push_back(
            {{"first", range.first}, {"length", range.length}, {"complement", range.complement}});
    return ranges;
}

Json recordToJson(const SequenceData& data, const std::vector<GenBankWarning>& warnings,
                  bool withBases) {
    Json features = Json::array();
    for (const Feature& feature : data.features) {
        Json item = featureToJson(feature);
        item["keyName"] = textToJson(std::string(feature.keyName()));
        item["name"] = textToJson(feature.name());
        item["shortName"] = textToJson(feature.shortName());
        item["ranges"] = rangesToJson(feature, data.length());
        features.push_back(std::move(item));
    }
    Json messages = Json::array();
    for (const GenBankWarning& warning : warnings)
        messages.push_back({{"line", warning.line}, {"text", textToJson(warning.text)}});
    Json result = {{"name", textToJson(data.name)},
                   {"definition", textToJson(data.definition)},
                   {"accession", textToJson(data.accession)},
                   {"length", data.length()},
                   {"status", data.status},
                   {"features", features},
                   {"warnings", messages}};
    if (withBases)
        result["bases"] = textToJson(data.bases);
    return result;
}

void printRecord(std::ostream& stream, const SequenceData& data, bool withBases) {
    // One write for the whole record: thousands of features print at the speed of the disk.
    std::ostringstream out;
    out << "name: " << data.name << "\ndefinition: " << data.definition
        << "\naccession: " << data.accession << "\nlength: " << data.length()
        << "\nfeatures: " << data.features.size() << '\n';
    for (const Feature& feature : data.features) {
        out << "  " << feature.name() << "  " << feature.locationText;
        if (feature.count >= 1)
            out << "  [" << feature.positions[0];
        if (feature.count >= 2)
            out << ".." << feature.positions[1];
        if (feature.count >= 1)
            out << (feature.complement ? ", complement]" : "]");
        if (feature.parts.size() > 1)
            out << "  " << feature.parts.size() << " parts";
        out << '\n';
    }
    if (withBases)
        out << data.bases << '\n';
    stream << out.view();
}

} // namespace

int runGenBank(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--entry"});
    if (!args.onlyKnown({"--entry", "--json", "--bases"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "genbank");
    const auto entry = entryOption(args, INT32_MAX, io.err);
    if (!entry)
        return kExitUsage;
    GenBankReadOptions options;
    options.entry = static_cast<std::int32_t>(*entry);
    const std::string& path = args.positional()[0];
    if (reportIfFailed(io.err, path, checkInputFile(path, kMaxSequenceFileBytes)))
        return kExitBadInput;
    SequenceData data;
    const GenBankReadResult read = readFeatureRecordFile(data, path, options);
    for (const GenBankWarning& warning : read.warnings)
        reportFileError(io.err, path, "warning: " + warning.describe());
    if (!read) {
        reportFileError(io.err, path,
                        read.outcome.fileFailed()
                            ? "cannot open the file (" + read.outcome.reason + ")"
                            : read.outcome.reason);
        return kExitBadInput;
    }
    if (args.flag("--json"))
        io.out << recordToJson(data, read.warnings, args.flag("--bases")).dump(2) << '\n';
    else
        printRecord(io.out, data, args.flag("--bases"));
    return kExitOk;
}

} // namespace orbicle::cli
