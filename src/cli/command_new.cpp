/*
 * Handles the "new" command: it requires an output path and a length, builds a blank plasmid of
 * that length with an optional title and a linear flag, and saves it to the output path.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/plasmid_loading.h"
#include "core/model/plasmid_manager.h"

#include <ostream>

namespace orbicle::cli {

namespace {

// Both bounds are inclusive, and the error message spells out the same range, so changing either
// value means changing that text as well.
constexpr std::int64_t kMinLength = 20;
constexpr std::int64_t kMaxLength = 60000;

} // namespace

int runNew(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--length", "--title"});
    const auto output = args.value("-o");
    const auto lengthText = args.value("--length");
    if (!args.onlyKnown({"-o", "--length", "--title", "--linear"}) || !output || !lengthText ||
        !args.positional().empty()) {
        return reportUsage(io.err, args, "new");
    }
    const auto length = parseInteger(*lengthText);
    // A length that does not parse as an integer gets the same range message as one that parses
    // but falls outside the range.
    if (!length || *length < kMinLength || *length > kMaxLength) {
        reportFileError(io.err, *output, "Value is not in the range 20 to 60000.");
        return kExitBadInput;
    }
    PlasmidManager plasmid;
    plasmid.setMeasurer(&labelMeasurer());
    plasmid.initBlank(args.value("--title").value_or(""), static_cast<std::int32_t>(*length),
                      args.flag("--linear"));
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
