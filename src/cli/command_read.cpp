#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_loader.h"

#include <optional>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr std::size_t kFastaWidth = 60;

/// Opens a sequence file and loads the wanted entry, printing the error line when it fails.
/// Returns the exit code.
int loadSequenceEntry(const std::string& path, const std::optional<std::string>& entryText,
                      SequenceLoader& loader, std::ostream& err) {
    std::int64_t entry = 1;
    if (entryText) {
        const auto parsed = parseInteger(*entryText);
        if (!parsed || *parsed < 1 || *parsed > INT16_MAX) {
            err << "orbicle-cli: --entry needs a number from 1\n";
            return kExitUsage;
        }
        entry = *parsed;
    }
    const std::int16_t format = loader.Open(path);
    if (format < 1) {
        const std::string reason = loader.error == seqerror::kCannotOpen
                                       ? std::string(SequenceErrorText(loader.error))
                                       : "not a readable sequence file";
        reportFileError(err, path, reason);
        return kExitBadInput;
    }
    if (entry > loader.entryCount) {
        reportFileError(err, path,
                        "no entry " + std::to_string(entry) + " (the file holds " +
                            std::to_string(loader.entryCount) + ")");
        return kExitBadInput;
    }
    if (!loader.Load(static_cast<std::int16_t>(entry))) {
        reportFileError(err, path, "entry " + std::to_string(entry) + " holds no sequence");
        return kExitBadInput;
    }
    return kExitOk;
}

void PrintFasta(std::ostream& out, const SequenceLoader& loader) {
    out << '>' << loader.name << '\n';
    for (std::size_t at = 0; at < loader.sequence.size(); at += kFastaWidth)
        out << loader.sequence.substr(at, kFastaWidth) << '\n';
}

} // namespace

int runRead(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--entry"});
    if (!args.onlyKnown({"--entry", "--json"}) || args.positional().size() != 1) {
        io.err << "orbicle-cli: "
               << (args.ok() ? "usage: read FILE [--entry N] [--json]" : args.error()) << '\n';
        return kExitUsage;
    }
    SequenceLoader loader;
    const int status =
        loadSequenceEntry(args.positional()[0], args.value("--entry"), loader, io.err);
    if (status != kExitOk)
        return status;
    if (args.flag("--json")) {
        const Json result = {{"name", textToJson(loader.name)},
                             {"length", loader.length},
                             {"sequence", textToJson(loader.sequence)}};
        io.out << result.dump(2) << '\n';
    } else {
        PrintFasta(io.out, loader);
    }
    return kExitOk;
}

} // namespace orbicle::cli
