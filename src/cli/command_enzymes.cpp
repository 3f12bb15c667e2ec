#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_json.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/string_format.h"

#include <ostream>

namespace orbicle::cli {

namespace {

int runEnzymesImport(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o"}) || !output || args.positional().size() != 1)
        return reportUsage(io.err, args, "enzymes");
    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;
    EnzymeList imported;
    if (const Result read = EnzymeList::importText(input, imported); !read) {
        reportFileError(io.err, input, read.reasonWithPlace());
        return kExitBadInput;
    }
    // As the editor's Import into an empty list, then its save: repeats dropped, sorted,
    // twins computed.
    EnzymeList list;
    list.merge(imported);
    if (reportIfFailed(io.err, *output, list.save(*output)))
        return kExitBadInput;
    io.out << list.count() << " enzymes written to " << *output << '\n';
    return kExitOk;
}

void printList(const EnzymeList& list, std::ostream& out) {
    out << "index  name        pattern                         length  user  twin\n";
    for (std::size_t i = 0; i < list.count(); ++i) {
        const Enzyme& e = list.at(i);
        out << formatString("%5lu  %-10s  %-30s  %6d  %-4s  %d\n", static_cast<unsigned long>(i),
                            e.name.c_str(), e.patternWithMarker().c_str(), int(e.siteLength),
                            e.userDefined ? "yes" : "no", int(e.twinIndex));
    }
}

Json listToJson(const EnzymeList& list) {
    Json enzymes = Json::array();
    for (std::size_t i = 0; i < list.count(); ++i) {
        const Enzyme& e = list.at(i);
        enzymes.push_back({{"index", i},
                           {"name", textToJson(e.name)},
                           {"pattern", textToJson(e.patternWithMarker())},
                           {"siteLength", e.siteLength},
                           {"userDefined", e.userDefined},
                           {"twinIndex", e.twinIndex}});
    }
    return Json{{"enzymes", enzymes}};
}

int runEnzymesList(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {});
    if (!args.onlyKnown({"--json"}) || args.positional().size() > 1)
        return reportUsage(io.err, args, "enzymes");
    const std::string path = args.positional().empty() ? defaultEnzymeFile() : args.positional()[0];
    EnzymeList list;
    // A damaged file still lists the entries read before the fault, then reports it.
    const Result read = loadEnzymeFile(path, list, io.err);
    if (read.fileFailed())
        return kExitBadInput;
    if (args.flag("--json"))
        io.out << listToJson(list).dump(2) << '\n';
    else
        printList(list, io.out);
    return read ? kExitOk : kExitBadInput;
}

} // namespace

int runEnzymes(const std::vector<std::string>& arguments, CliStreams& io) {
    if (arguments.empty())
        return reportUsage(io.err, "enzymes");
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "import")
        return runEnzymesImport(rest, io);
    if (arguments[0] == "list")
        return runEnzymesList(rest, io);
    return reportUsage(io.err, "enzymes");
}

} // namespace orbicle::cli
