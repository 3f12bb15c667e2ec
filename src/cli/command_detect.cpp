#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"
#include "core/model/file_io.h"

#include <ostream>

namespace orbicle::cli {

int runDetect(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "detect");
    const std::string& path = args.positional()[0];
    if (reportIfFailed(io.err, path, checkInputFile(path, kMaxSequenceFileBytes)))
        return kExitBadInput;
    const FormatDetection detection = detectSequenceFormat(path);
    if (!detection.outcome) {
        reportFileError(io.err, path, "cannot open the file (" + detection.outcome.reason + ")");
        return kExitBadInput;
    }
    int error = sequenceErrorCode(detection.outcome);
    std::int16_t entryCount = 0;
    std::vector<std::string> names;
    if (isReadableSequenceFormat(detection.format)) {
        const SequenceListing listing = listSequences(path, detection.skipLines, detection.format);
        error = sequenceErrorCode(listing.outcome);
        entryCount = listing.entryCount;
        names = listingLines(listing.text);
    }
    if (args.flag("--json")) {
        Json jsonNames = Json::array();
        for (const std::string& name : names)
            jsonNames.push_back(textToJson(name));
        const Json result = {{"format", detection.format},
                             {"formatName", std::string(sequenceFormatName(detection.format))},
                             {"skipLines", detection.skipLines},
                             {"error", error},
                             {"entryCount", entryCount},
                             {"names", jsonNames}};
        io.out << result.dump(2) << '\n';
        return kExitOk;
    }
    io.out << "format: " << detection.format << " (" << sequenceFormatName(detection.format)
           << ")\nskipLines: " << detection.skipLines << "\nerror: " << error
           << "\nentries: " << entryCount << '\n';
    for (const std::string& name : names)
        io.out << "  " << name << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
