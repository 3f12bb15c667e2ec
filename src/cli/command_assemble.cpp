#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/molecule_files.h"
#include "core/cloning/assembly.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

void printAssembly(const AssemblyResult& assembly, const std::vector<Molecule>& parts, bool json,
                   std::ostream& out) {
    if (json) {
        nlohmann::json order = nlohmann::json::array();
        for (std::size_t i = 0; i < assembly.order.size(); ++i)
            order.push_back({{"part", parts[assembly.order[i]].name},
                             {"reversed", static_cast<bool>(assembly.reversed[i])},
                             {"sharedWithPrevious", assembly.joins[i]}});
        out << nlohmann::json{{"length", assembly.product.length()},
                              {"circular", assembly.product.circular},
                              {"order", order},
                              {"features", assembly.product.features.size()}}
                   .dump(2)
            << '\n';
        return;
    }
    out << assembly.product.length() << " bp, "
        << (assembly.product.circular ? "circular" : "linear") << ":";
    for (std::size_t i = 0; i < assembly.order.size(); ++i)
        out << (i == 0 ? " " : " + ") << parts[assembly.order[i]].name
            << (assembly.reversed[i] ? " (reversed)" : "");
    out << '\n';
}

} // namespace

int runAssemble(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--method", "--enzyme"});
    const auto output = args.value("-o");
    const auto method = args.value("--method");
    if (!args.onlyKnown({"-o", "--method", "--enzyme", "--json"}) || !output || !method ||
        args.positional().empty())
        return reportUsage(io.err, args, "assemble");
    if (*method != "gibson" && *method != "golden-gate")
        return reportUsageError(io.err, "--method takes gibson or golden-gate");
    if (*method == "gibson" && args.value("--enzyme"))
        return reportUsageError(io.err, "--enzyme goes with --method golden-gate");
    if (!checkProductOutput(*output, io.err))
        return kExitUsage;
    if (reportOutputIsAnInput(args.positional(), *output, io.err))
        return kExitBadInput;
    std::vector<Molecule> parts;
    for (const std::string& path : args.positional()) {
        auto part = loadMolecule(path, io.err);
        if (!part)
            return kExitBadInput;
        parts.push_back(std::move(*part));
    }
    AssemblyResult assembly;
    if (*method == "gibson") {
        // Gibson joins the ends of linear fragments, whatever file they come from.
        for (Molecule& part : parts)
            part.circular = false;
        assembly = gibsonAssembly(parts);
    } else {
        assembly = goldenGateAssembly(parts, args.value("--enzyme").value_or("BsaI"));
    }
    if (!assembly) {
        reportFileError(io.err, *output, assembly.error);
        return kExitBadInput;
    }
    printAssembly(assembly, parts, args.flag("--json"), io.out);
    return saveMolecule(*output, assembly.product, assembly.product.name, io.err) ? kExitOk
                                                                                  : kExitBadInput;
}

} // namespace orbicle::cli
