#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_loading.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

namespace orbicle::cli {

namespace {

std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

/// "MIN-MAX" with two whole numbers of at least 0.
std::optional<CutBounds> parseCuts(const std::string& text) {
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos)
        return std::nullopt;
    const auto min = parseInteger(text.substr(0, dash));
    const auto max = parseInteger(text.substr(dash + 1));
    if (!min || !max || *min < 0 || *max < 0 || *min > INT32_MAX || *max > INT32_MAX)
        return std::nullopt;
    return CutBounds{std::int32_t(*min), std::int32_t(*max)};
}

} // namespace

int runLabel(const std::vector<std::string>& arguments, CliStreams& io) {
    // Features and enzyme sites are labelled by the same command; --features picks the former.
    for (const std::string& argument : arguments)
        if (argument == "--features")
            return runLabelFeatures(arguments, io);
    CliArgs args(arguments, {"-o", "--enzymes", "--cuts", "--enzyme-file"});
    const auto output = args.value("-o");
    const auto names = args.value("--enzymes");
    const auto cuts = args.value("--cuts");
    if (!args.onlyKnown({"-o", "--enzymes", "--cuts", "--enzyme-file"}) || !output ||
        args.positional().size() != 1 || names.has_value() == cuts.has_value())
        return reportUsage(io.err, args, "label");
    std::optional<CutBounds> bounds;
    if (cuts) {
        bounds = parseCuts(*cuts);
        if (!bounds)
            return reportUsageError(io.err,
                                    "--cuts takes MIN-MAX, two whole numbers (MAX 0: no limit)");
    }
    const std::string& input = args.positional()[0];
    PlasmidManager plasmid;
    EnzymeList enzymes;
    if (!searchPlasmidFile(input, args.value("--enzyme-file").value_or(defaultEnzymeFile()),
                           plasmid, enzymes, io.err))
        return kExitBadInput;

    // The enzymes (by name: an enzyme may have an entry per strand) the selection dialog
    // would have selected.
    const EnzymeNames enzymeNames(enzymes);
    std::vector<std::int32_t> selected;
    if (bounds) {
        selected = enzymesWithCuts(enzymeNames.cutsPerName(plasmid.sequence->cutCounts), *bounds);
    } else {
        for (const std::string& name : splitNames(*names)) {
            const std::optional<std::size_t> found = enzymeNames.find(name);
            if (!found)
                return reportUsageError(io.err,
                                        "no enzyme named '" + name + "' in the enzyme list");
            selected.push_back(std::int32_t(*found));
        }
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    }
    const std::size_t objectsBefore = plasmid.objectCount();
    labelSites(plasmid, enzymes, orderChosenEnzymes(enzymes, enzymeNames.entriesOf(selected)));
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    io.out << selected.size() << " enzymes chosen, " << plasmid.objectCount() - objectsBefore
           << " site markers added\n";
    return kExitOk;
}

} // namespace orbicle::cli
