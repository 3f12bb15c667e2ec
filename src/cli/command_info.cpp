/*
 * Prints a summary of a plasmid file: its file version, length and topology, and how many map
 * objects of each kind it holds. When a sequence is attached, it also prints the sequence's base
 * and feature counts, its GC share and any non-empty titles. One describe() line per object
 * follows.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/model/arc_object.h"
#include "core/model/string_format.h"
#include "core/sequence/gc_content.h"

#include <ostream>

namespace orbicle::cli {

int runInfo(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "info");
    const std::string& path = args.positional()[0];
    PlasmidManager plasmid;
    const Result read = loadPlasmid(path, plasmid, io.err);
    if (!read)
        return kExitBadInput;
    // Only text, marker and arc objects are tallied, while the total printed comes from
    // objectCount.
    int texts = 0, markers = 0, arcs = 0;
    for (const auto& object : plasmid.objects()) {
        switch (object->kind()) {
        case ObjectKind::Text:
            ++texts;
            break;
        case ObjectKind::Marker:
            ++markers;
            break;
        case ObjectKind::Arc:
            ++arcs;
            break;
        }
    }
    io.out << path << ": plasmid file version " << read.fileVersion << '\n'
           << "  length:   " << plasmid.length << " bp, "
           << (plasmid.linear ? "linear" : "circular") << '\n'
           << "  objects:  " << plasmid.objectCount() << " (" << texts << " texts, " << markers
           << " markers, " << arcs << " arcs)\n";
    if (plasmid.sequence) {
        const SequenceData& sequence = *plasmid.sequence;
        io.out << "  sequence: " << sequence.length() << " bases, " << sequence.features.size()
               << " features\n";
        const GcCount gc = countGc(sequence.bases);
        // Prints one decimal place and both counts: a percent() of 52.34 with 523 of 1000 counted
        // prints "52.3 % (523 of 1000 bases)".
        io.out << "  GC:       "
               << formatString("%.1f %% (%lld of %lld bases)", gc.percent(),
                               static_cast<long long>(gc.gc), static_cast<long long>(gc.counted))
               << '\n';
        // The name, title and accession lines are printed only when their text is not empty.
        if (!sequence.name.empty())
            io.out << "  name:     " << sequence.name << '\n';
        if (!sequence.definition.empty())
            io.out << "  title:    " << sequence.definition << '\n';
        if (!sequence.accession.empty())
            io.out << "  accession: " << sequence.accession << '\n';
    } else {
        io.out << "  sequence: none\n";
    }
    // The object lines follow the whole summary, in the plasmid's object order.
    for (const auto& object : plasmid.objects())
        io.out << "  - " << object->describe() << '\n';
    return kExitOk;
}

} // namespace orbicle::cli
