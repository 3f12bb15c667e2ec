/*
 * Handles "orfs": it checks the options, turns them into OrfOptions, loads one sequence, finds its
 * open reading frames and prints them as a tab-separated table or as JSON. The topology starts as
 * circular and is handed to loadReadSequence together with the parsed arguments, which still carry
 * --linear. The flag is not read anywhere else here.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/sequence_reading_options.h"
#include "core/model/sequence_data.h"
#include "core/sequence/orf_finder.h"

#include <ostream>

namespace orbicle::cli {

namespace {

/// As GenBank writes the location: start and end from 1, start < end on both strands unless
/// the frame runs across the origin.
void printText(const std::vector<OpenReadingFrame>& frames, std::ostream& out) {
    out << "start\tend\tstrand\tlength\tprotein\n";
    for (const OpenReadingFrame& orf : frames)
        out << fromOne(orf.first) << '\t' << fromOne(orf.last) << '\t'
            << (orf.strand == Strand::Forward ? "+1" : "-1") << '\t' << orf.length << '\t'
            << orf.protein << '\n';
}

/// The protein is letters of the genetic code and '*', which JSON takes as they are.
void printJson(const std::vector<OpenReadingFrame>& frames, std::ostream& out) {
    out << "{\n  \"orfs\": [";
    // The first record is preceded only by a newline and indent, and every later one by a comma
    // first, so the array never ends with a trailing comma.
    const char* separator = "\n    ";
    for (const OpenReadingFrame& orf : frames) {
        out << separator << "{\"start\": " << fromOne(orf.first)
            << ", \"end\": " << fromOne(orf.last)
            << ", \"strand\": " << static_cast<int>(orf.strand) << ", \"length\": " << orf.length
            << ", \"protein\": \"" << orf.protein << "\"}";
        separator = ",\n    ";
    }
    // An empty list closes as "[]" on the same line, while a filled list puts its closing bracket
    // on its own indented line.
    out << (frames.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace

int runOrfs(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--min-codons", "--table"});
    if (!args.onlyKnown({"--min-codons", "--table", "--json", "--alternative-starts", "--nested",
                         "--linear"}) ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "orfs");
    // The count is limited to 1 through 100, and an empty result ends the command with kExitUsage.
    const auto minCodons = countOption(args, "--min-codons", 1, 100, "orfs", io.err);
    if (!minCodons)
        return kExitUsage;
    OrfOptions options;
    options.minCodons = static_cast<std::int32_t>(*minCodons);
    // The code compares the table as text, so a value such as "01" is rejected even though it
    // names table 1; with no --table, code 1 is used.
    const std::string table = args.value("--table").value_or("1");
    if (table != "1" && table != "11")
        return reportUsageProblem(io.err, "--table " + table + ": genetic code 1 or 11 only",
                                  "orfs");
    options.table = table == "11" ? 11 : 1;
    options.starts =
        args.flag("--alternative-starts") ? StartCodons::Alternative : StartCodons::AtgOnly;
    options.nestedStarts = args.flag("--nested");

    const std::string& path = args.positional()[0];
    Topology topology = Topology::Circular;
    const std::unique_ptr<SequenceData> sequence = loadReadSequence(path, args, topology, io.err);
    if (!sequence)
        return kExitBadInput;
    const std::vector<OpenReadingFrame> frames =
        findOpenReadingFrames(sequence->bases, topology, options);
    if (args.flag("--json"))
        printJson(frames, io.out);
    else
        printText(frames, io.out);
    return kExitOk;
}

} // namespace orbicle::cli
