/*
 * Adds site markers for chosen enzymes to a plasmid map and saves the result to -o. The plasmid
 * file is loaded and searched with the enzyme file, and the enzymes picked by --enzymes or --cuts,
 * within --enzyme-set, get markers. A line then reports how many were chosen and added. Any
 * "--features" argument hands the whole command to runLabelFeatures instead.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "cli/site_choice.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/plasmid_manager.h"

#include <ostream>

namespace orbicle::cli {

int runLabel(const std::vector<std::string>& arguments, CliStreams& io) {
    // Features and enzyme sites are labelled by the same command; --features picks the former.
    for (const std::string& argument : arguments)
        if (argument == "--features")
            return runLabelFeatures(arguments, io);
    const std::vector<std::string> valueOptions = {"-o",           "--enzymes",     "--cuts",
                                                   "--enzyme-set", "--enzyme-file", "--layout"};
    CliArgs args(arguments, valueOptions);
    const auto output = args.value("-o");
    const auto names = args.value("--enzymes");
    const auto cuts = args.value("--cuts");
    // Exactly one of --enzymes and --cuts must be given, and no flag options are accepted here.
    if (!args.onlyKnown(valueOptions) || !output || args.positional().size() != 1 ||
        names.has_value() == cuts.has_value())
        return reportUsage(io.err, args, "label");
    const auto choice = parseSiteChoice(names, cuts, args.value("--enzyme-set"), io.err);
    if (!choice)
        return kExitUsage;
    const auto layout = mapLayoutOf(args, io.err);
    if (!layout)
        return kExitUsage;
    const std::string& input = args.positional()[0];
    // Labels are measured with the fonts the program measures them with.
    QtApplicationScope fonts;
    PlasmidManager plasmid;
    // The layout is set before the plasmid is loaded. It was declared before fonts and plasmid, so
    // it outlives both.
    plasmid.setObjectLayout(layout.get());
    EnzymeList enzymes;
    if (!searchPlasmidFile(input, args.value("--enzyme-file").value_or(defaultEnzymeFile()),
                           plasmid, enzymes, io.err))
        return kExitBadInput;

    // Added markers are counted as the growth of the object count: 12 objects before and 17 after
    // reports 5 site markers.
    const std::size_t objectsBefore = plasmid.objectCount();
    const auto chosen = labelChosenSites(plasmid, enzymes, *choice, io.err);
    if (!chosen)
        return kExitUsage;
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    io.out << *chosen << " enzymes chosen, " << plasmid.objectCount() - objectsBefore
           << " site markers added\n";
    return kExitOk;
}

} // namespace orbicle::cli
