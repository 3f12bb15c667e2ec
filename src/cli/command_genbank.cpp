#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "core/import/genbank_reader.h"
#include "core/import/genbank_tables.h"
#include "core/model/file_io.h"

#include <ostream>

namespace orbicle::cli {

namespace {

Json RecordToJson(const SequenceData& data, bool withBases) {
    Json features = Json::array();
    for (const Feature& feature : data.features) {
        Json item = featureToJson(feature);
        item["keyText"] = std::string(FeatureKeyText(feature.key));
        item["name"] = textToJson(feature.Name());
        features.push_back(std::move(item));
    }
    Json result = {{"name", textToJson(data.name)},
                   {"definition", textToJson(data.definition)},
                   {"accession", textToJson(data.accession)},
                   {"length", data.length()},
                   {"status", data.status},
                   {"features", features}};
    if (withBases)
        result["bases"] = textToJson(data.bases);
    return result;
}

void PrintRecord(std::ostream& out, const SequenceData& data, bool withBases) {
    out << "name: " << data.name << "\ndefinition: " << data.definition
        << "\naccession: " << data.accession << "\nlength: " << data.length()
        << "\nfeatures: " << data.features.size() << '\n';
    for (const Feature& feature : data.features) {
        out << "  " << feature.Name() << "  " << feature.locationText;
        if (feature.count >= 1)
            out << "  [" << feature.positions[0];
        if (feature.count >= 2)
            out << ".." << feature.positions[1];
        if (feature.count >= 1)
            out << (feature.complement ? ", complement]" : "]");
        out << '\n';
    }
    if (withBases)
        out << data.bases << '\n';
}

} // namespace

int runGenBank(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json", "--bases"}) || args.positional().size() != 1) {
        io.err << "orbicle-cli: usage: genbank FILE [--json] [--bases]\n";
        return kExitUsage;
    }
    const std::string& path = args.positional()[0];
    if (const FileResult checked = checkInputFile(path, kMaxSequenceFileBytes); !checked) {
        reportFileError(io.err, path, checked.reason);
        return kExitBadInput;
    }
    SequenceData data;
    if (!ReadGenBank(data, path)) {
        reportFileError(io.err, path, "cannot open the file");
        return kExitBadInput;
    }
    if (args.flag("--json"))
        io.out << RecordToJson(data, args.flag("--bases")).dump(2) << '\n';
    else
        PrintRecord(io.out, data, args.flag("--bases"));
    return kExitOk;
}

} // namespace orbicle::cli
