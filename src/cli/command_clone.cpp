#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/molecule_files.h"
#include "core/analysis/enzyme_list.h"
#include "core/cloning/restriction_cloning.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

/// The values of every --cut, in order, taken out of the arguments.
std::vector<std::string> takeCutOptions(std::vector<std::string>& arguments) {
    std::vector<std::string> cuts;
    for (std::size_t i = 0; i < arguments.size();) {
        if (arguments[i] == "--cut" && i + 1 < arguments.size()) {
            cuts.push_back(arguments[i + 1]);
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else {
            ++i;
        }
    }
    return cuts;
}

/// The enzymes named in "E1,E2" from the list read from `listPath`; nullopt after printing the
/// error and setting the exit status (a usage error for a name the list does not hold).
std::optional<std::vector<CloningEnzyme>> enzymesNamed(const std::string& names,
                                                       const EnzymeList& list,
                                                       const std::string& listPath, int& status,
                                                       std::ostream& err) {
    std::vector<CloningEnzyme> enzymes;
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, comma - start);
        EnzymeLookup lookup = cloningEnzyme(list, name);
        if (!lookup.enzyme) {
            status = lookup.listed ? kExitBadInput : kExitUsage;
            if (lookup.listed)
                reportFileError(err, listPath, lookup.error);
            else
                reportUsageError(err, lookup.error);
            return std::nullopt;
        }
        enzymes.push_back(std::move(*lookup.enzyme));
        start = comma + 1;
    }
    return enzymes;
}

std::optional<InsertOrientation> orientationOf(const std::string& text) {
    if (text == "forward")
        return InsertOrientation::Forward;
    if (text == "reverse")
        return InsertOrientation::Reverse;
    return std::nullopt;
}

const char* orientationName(InsertOrientation orientation) {
    return orientation == InsertOrientation::Forward ? "forward" : "reverse";
}

void printClone(const CloneResult& clone, bool json, std::ostream& out) {
    if (json) {
        nlohmann::json junctions = nlohmann::json::array();
        for (const JunctionSite& site : clone.junctions)
            junctions.push_back({{"position", site.position + 1},
                                 {"enzyme", site.enzyme},
                                 {"site", site.recreated ? "recreated" : "destroyed"}});
        nlohmann::json features = nlohmann::json::array();
        for (const Feature& feature : clone.product.features)
            features.push_back(feature.shortName());
        out << nlohmann::json{{"length", clone.product.length()},
                              {"vectorPiece", clone.vectorPiece},
                              {"insertPiece", clone.insertPiece},
                              {"orientation", orientationName(clone.orientation)},
                              {"directional", clone.directional},
                              {"junctions", junctions},
                              {"features", features}}
                   .dump(2)
            << '\n';
        return;
    }
    out << clone.product.length() << " bp: vector piece " << clone.vectorPiece
        << " bp, insert piece " << clone.insertPiece << " bp, "
        << orientationName(clone.orientation)
        << (clone.directional ? " (the only orientation the ends allow)"
                              : " (both orientations ligate)")
        << '\n';
    for (const JunctionSite& site : clone.junctions)
        out << "junction at " << site.position + 1 << ": " << site.enzyme << " site "
            << (site.recreated ? "recreated" : "destroyed") << '\n';
}

} // namespace

int runClone(const std::vector<std::string>& arguments, CliStreams& io) {
    std::vector<std::string> rest = arguments;
    const std::vector<std::string> cuts = takeCutOptions(rest);
    CliArgs args(rest, {"-o", "--orientation", "--enzyme-file"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--orientation", "--enzyme-file", "--json"}) || !output ||
        args.positional().size() != 2 || cuts.size() != 2)
        return reportUsage(io.err, args, "clone");
    if (!checkProductOutput(*output, io.err))
        return kExitUsage;
    if (reportOutputIsAnInput(args.positional(), *output, io.err))
        return kExitBadInput;
    std::optional<InsertOrientation> orientation;
    if (const auto text = args.value("--orientation")) {
        orientation = orientationOf(*text);
        if (!orientation)
            return reportUsageError(io.err, "--orientation takes forward or reverse");
    }
    EnzymeList list;
    const std::string listPath = args.value("--enzyme-file").value_or(defaultEnzymeFile());
    if (!loadEnzymeFile(listPath, list, io.err))
        return kExitBadInput;
    int status = kExitOk;
    const auto vectorEnzymes = enzymesNamed(cuts[0], list, listPath, status, io.err);
    const auto insertEnzymes =
        vectorEnzymes ? enzymesNamed(cuts[1], list, listPath, status, io.err) : std::nullopt;
    if (!insertEnzymes)
        return status;
    auto vector = loadMolecule(args.positional()[0], io.err);
    auto insert = loadMolecule(args.positional()[1], io.err);
    if (!vector || !insert)
        return kExitBadInput;
    // A vector is a plasmid, whatever file it comes from.
    vector->circular = true;

    const CloneResult clone =
        cloneInsert({*vector, *vectorEnzymes, *insert, *insertEnzymes, orientation});
    if (!clone) {
        reportFileError(io.err, args.positional()[1], clone.error);
        return clone.needsOrientation ? kExitUsage : kExitBadInput;
    }
    printClone(clone, args.flag("--json"), io.out);
    const std::string title = vector->name + " with " + insert->name;
    return saveMolecule(*output, clone.product, title, io.err) ? kExitOk : kExitBadInput;
}

} // namespace orbicle::cli
