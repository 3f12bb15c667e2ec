/*
 * Searches a sequence file for a motif, allowing up to --mismatches differing bases, and prints
 * each match as it is found. Each match is a tab-separated row under a header, or one element of a
 * JSON "matches" array. The arguments, the mismatch count and the pattern are all checked before
 * the file is read. The topology passed to the search starts circular and is handed to the loader
 * by reference.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "cli/sequence_reading_options.h"
#include "core/model/sequence_data.h"
#include "core/sequence/motif_search.h"

#include <ostream>

namespace orbicle::cli {

namespace {

const char* strandText(Strand strand) {
    return strand == Strand::Forward ? "+1" : "-1";
}

} // namespace

int runFind(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--mismatches"});
    if (!args.onlyKnown({"--mismatches", "--json", "--linear"}) || args.positional().size() != 2)
        return reportUsage(io.err, args, "find");
    const auto mismatches = countOption(args, "--mismatches", 0, 0, "find", io.err);
    if (!mismatches)
        return kExitUsage;
    const std::string& pattern = args.positional()[1];
    const auto maxMismatches = static_cast<std::int32_t>(*mismatches);
    if (const std::string problem = motifProblem(pattern, maxMismatches); !problem.empty())
        return reportUsageProblem(io.err, problem, "find");

    const std::string& path = args.positional()[0];
    // Circular unless loadReadSequence changes it through this reference.
    Topology topology = Topology::Circular;
    const std::unique_ptr<SequenceData> sequence = loadReadSequence(path, args, topology, io.err);
    if (!sequence)
        return kExitBadInput;
    const bool json = args.flag("--json");
    std::ostream& out = io.out;
    out << (json ? "{\n  \"matches\": [" : "start\tend\tstrand\tbases\tmismatches\n");
    // The first match is preceded only by a newline and indent; later ones also get a comma.
    const char* separator = "\n    ";
    bool any = false;
    searchMotif(sequence->bases, pattern, maxMismatches, topology, [&](const MotifMatch& match) {
        const std::string bases = matchedBases(sequence->bases, match);
        if (json) {
            // JSON gives the strand as the enum's integer, while the text form gives "+1" or "-1".
            out << separator << "{\"start\": " << fromOne(match.first)
                << ", \"end\": " << fromOne(match.last)
                << ", \"strand\": " << static_cast<int>(match.strand)
                << ", \"bases\": " << textToJson(bases).dump()
                << ", \"mismatches\": " << match.mismatches << '}';
            separator = ",\n    ";
        } else {
            out << fromOne(match.first) << '\t' << fromOne(match.last) << '\t'
                << strandText(match.strand) << '\t' << bases << '\t' << match.mismatches << '\n';
        }
        any = true;
    });
    if (json)
        out << (any ? "\n  ]\n}\n" : "]\n}\n");
    return kExitOk;
}

} // namespace orbicle::cli
