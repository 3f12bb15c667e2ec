/*
 * Handles "sites": it loads a sequence and an enzyme file, narrows the enzymes to a named set
 * unless the full set is asked for, finds every site and prints the result as text, JSON or TSV.
 * findAllSites fills the sequence's cutCounts and matches, and the printers read cutCounts by
 * enzyme position and matches by enzymeIndex. Each printer must therefore receive the same list
 * that was searched, which is the narrowed list when a set is used.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_json.h"
#include "cli/streamed_output.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_sets.h"
#include "core/analysis/enzyme_suppliers.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <cstring>
#include <memory>
#include <ostream>

namespace orbicle::cli {

namespace {

const char* topologyName(Topology topology) {
    return topology == Topology::Linear ? "linear" : "circular";
}

/// The first base of a match's site, counted from 1.
std::int64_t siteBase(const EnzymeMatch& match) {
    // The match's site position counts from 0.
    return std::int64_t(match.sitePosition) + 1;
}

/// The base after which the top strand is cut, counted from 1; a cut that a site across the
/// origin puts beyond the end is counted on from the beginning.
std::int64_t cutAfterBase(const EnzymeMatch& match, const SequenceData& sequence) {
    const std::int64_t length = sequence.length();
    const std::int64_t cut = match.cutPosition;
    // For example, on a 100 bp sequence a cut at 103 becomes (102 % 100) + 1 = 3. A cut at exactly
    // 100 stays 100, and a cut at 200 becomes 100.
    return length > 0 && cut > length ? (cut - 1) % length + 1 : cut;
}

std::string paddedName(const std::string& name) {
    std::string padded = name;
    // Names shorter than 10 characters are padded with spaces, and longer names are left whole,
    // matching the %-10s column of the other tables.
    padded.resize(std::max<std::size_t>(padded.size(), 10), ' ');
    return padded;
}

void printText(const std::string& path, const SequenceData& sequence, Topology topology,
               const EnzymeList& enzymes, std::ostream& stream) {
    StreamedOutput out(stream);
    out << path << ": " << std::int64_t(sequence.length()) << " bp, "
        << std::int64_t(enzymes.count()) << " enzymes, " << std::int64_t(sequence.matches.size())
        << " matches (" << topologyName(topology) << ")\n";
    out << "index  name        site                            cuts  twin\n";
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        out << formatString("%5lu  %-10s  %-30s  %4d  %4d\n", static_cast<unsigned long>(i),
                            e.name.c_str(), e.patternWithMarker().c_str(),
                            int(sequence.cutCounts[i]), int(e.twinIndex));
    }
    // The second table has one row per entry of EnzymeNames, with its cuts taken from the same
    // cutCounts as the per-enzyme table.
    const EnzymeNames names(enzymes);
    out << "name        cuts  sites\n";
    for (std::size_t n = 0; n < names.count(); ++n)
        out << formatString("%-10s  %4d  %s\n", names.name(n).c_str(),
                            int(names.cuts(n, sequence.cutCounts)),
                            names.patterns(enzymes, n).c_str());
    out << "enzymeIndex  name        sitePosition  cutPosition\n";
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out.padded(m.enzymeIndex, 11)
            << "  " << paddedName(enzymes.at(std::size_t(m.enzymeIndex)).name) << "  ";
        out.padded(siteBase(m), 12) << "  ";
        out.padded(cutAfterBase(m, sequence), 11) << '\n';
        out.endRecord();
    }
}

void printJson(const SequenceData& sequence, Topology topology, const EnzymeList& enzymes,
               std::ostream& stream) {
    // The enzyme and name tables are built as Json values and dumped onto one line each, while the
    // matches are written record by record through StreamedOutput.
    Json list = Json::array();
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& e = enzymes.at(i);
        list.push_back({{"index", i},
                        {"name", textToJson(e.name)},
                        {"site", textToJson(e.site)},
                        {"cutOffset", e.cutOffset},
                        {"siteLength", e.siteLength},
                        {"twinIndex", e.twinIndex},
                        {"cuts", sequence.cutCounts[i]}});
    }
    const EnzymeNames names(enzymes);
    Json named = Json::array();
    for (std::size_t n = 0; n < names.count(); ++n)
        named.push_back({{"name", textToJson(names.name(n))},
                         {"cuts", names.cuts(n, sequence.cutCounts)},
                         {"entries", names.entries(n)}});

    StreamedOutput out(stream);
    out << "{\n  \"length\": " << std::int64_t(sequence.length()) << ",\n  \"topology\": \""
        << topologyName(topology) << "\",\n  \"enzymes\": " << list.dump()
        << ",\n  \"names\": " << named.dump() << ",\n  \"matches\": [";
    bool first = true;
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out << (first ? "\n    " : ",\n    ") << "{\"enzymeIndex\": " << std::int64_t(m.enzymeIndex)
            << ", \"sitePosition\": " << siteBase(m)
            << ", \"cutPosition\": " << cutAfterBase(m, sequence) << '}';
        first = false;
        out.endRecord();
    }
    // With no matches, the array closes as "[]" on the same line; otherwise its closing bracket
    // goes on its own indented line.
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

/// One line per match: enzyme index, name, site position and cut position, tab-separated
/// under a header line.
void printTsv(const SequenceData& sequence, const EnzymeList& enzymes, std::ostream& stream) {
    StreamedOutput out(stream);
    out << "enzymeIndex\tname\tsitePosition\tcutPosition\n";
    for (const MatchList::Entry& entry : sequence.matches.entries()) {
        const EnzymeMatch& m = entry.match;
        out << std::int64_t(m.enzymeIndex) << '\t' << enzymes.at(std::size_t(m.enzymeIndex)).name
            << '\t' << siteBase(m) << '\t' << cutAfterBase(m, sequence) << '\n';
        out.endRecord();
    }
}

/// The entries of the list's enzymes in the set, in list order, with their twins recomputed.
EnzymeList enzymesOfSet(const EnzymeList& enzymes, EnzymeSet set) {
    // Twins are recomputed because twinIndex holds positions in the full list, and those positions
    // shift once entries are dropped.
    const EnzymeNames names(enzymes);
    EnzymeList chosen;
    for (std::int32_t entry :
         names.entriesOf(enzymesInSet(enzymes, names, set, EnzymeSuppliers::builtIn())))
        chosen.add(enzymes.at(std::size_t(entry)));
    chosen.computeTwins();
    return chosen;
}

} // namespace

int runSites(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--enzymes", "--enzyme-set", "--format"});
    // --format wins when given. Otherwise --json selects json and the default is text, and giving
    // both --json and --format is a usage error even when they agree.
    const std::string format =
        args.value("--format").value_or(args.flag("--json") ? "json" : "text");
    const bool knownFormat = format == "text" || format == "json" || format == "tsv";
    if (!args.onlyKnown({"--enzymes", "--enzyme-set", "--json", "--format", "--linear"}) ||
        args.positional().size() != 1 || !knownFormat ||
        (args.flag("--json") && args.value("--format")))
        return reportUsage(io.err, args, "sites");
    const auto set = enzymeSetNamed(args.value("--enzyme-set").value_or("full"));
    if (!set)
        return reportUsageError(io.err, "--enzyme-set takes default or full");
    const std::string& path = args.positional()[0];
    // Without --enzymes, the default enzyme file is used.
    const std::string enzymePath = args.value("--enzymes").value_or(defaultEnzymeFile());
    Topology topology = Topology::Circular;
    const std::unique_ptr<SequenceData> sequence = loadSequence(path, io.err, topology);
    EnzymeList enzymes;
    // Because of the short-circuit, the enzyme file is not loaded at all when the sequence failed
    // to load.
    if (!sequence || !loadEnzymeFile(enzymePath, enzymes, io.err))
        return kExitBadInput;
    // The list is narrowed before the search, so cutCounts and match indices refer to the narrowed
    // list.
    if (*set != EnzymeSet::Full)
        enzymes = enzymesOfSet(enzymes, *set);
    // --linear overrides whatever topology loadSequence set.
    if (args.flag("--linear"))
        topology = Topology::Linear;
    findAllSites(*sequence, enzymes, topology);
    if (format == "json")
        printJson(*sequence, topology, enzymes, io.out);
    else if (format == "tsv")
        printTsv(*sequence, enzymes, io.out);
    else
        printText(path, *sequence, topology, enzymes, io.out);
    return kExitOk;
}

} // namespace orbicle::cli
