/*
 * Helpers shared by reading commands: loading the sequence with a --linear override, parsing
 * bounded whole-number options, and printing a usage problem followed by the command's usage line.
 */
#include "cli/sequence_reading_options.h"

#include "cli/cli_args.h"
#include "cli/cli_enzyme_file.h"
#include "core/model/sequence_data.h"

#include <ostream>

namespace orbicle::cli {

std::unique_ptr<SequenceData> loadReadSequence(const std::string& path, const CliArgs& args,
                                               Topology& topology, std::ostream& err) {
    std::unique_ptr<SequenceData> sequence = loadSequence(path, err, topology);
    // Applied after loading, so --linear overrides whatever topology the file gave; the flag never
    // makes a sequence circular.
    if (args.flag("--linear"))
        topology = Topology::Linear;
    return sequence;
}

std::optional<std::int64_t> countOption(const CliArgs& args, const std::string& option,
                                        std::int64_t least, std::int64_t fallback,
                                        const char* command, std::ostream& err) {
    const std::optional<std::string> text = args.value(option);
    if (!text)
        return fallback;
    const std::optional<std::int64_t> count = parseInteger(*text);
    // The INT32_MAX ceiling keeps the value usable as a 32-bit count; with least 1, both "0" and
    // "-5" are refused with the usage line.
    if (!count || *count < least || *count > INT32_MAX) {
        reportUsageProblem(err, option + " needs a whole number from " + std::to_string(least),
                           command);
        return std::nullopt;
    }
    return count;
}

int reportUsageProblem(std::ostream& err, const std::string& problem, const char* command) {
    reportUsageError(err, problem);
    return reportUsage(err, command);
}

} // namespace orbicle::cli
