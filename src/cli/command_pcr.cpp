/*
 * Handles "pcr": it loads a template molecule and resolves each of the two primer arguments either
 * as plain DNA or as the name of a primer_bind feature on that template. It then runs the PCR on
 * the template and prints every product. Finally it saves one product to the output. The whole
 * listing is printed before the product count is checked, so a user facing several products sees
 * their numbers along with the request to choose one with --product N.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/molecule_files.h"
#include "core/cloning/dna_strands.h"
#include "core/cloning/pcr_product.h"
#include "core/model/feature_keys.h"
#include "core/sequence/nucleotide_codes.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

/// The bases of a primer_bind feature of the template named `name`, read 5' to 3'.
std::optional<std::string> namedPrimerBases(const Molecule& templ, const std::string& name) {
    const int primerKey = findFeatureKey("primer_bind");
    for (const Feature& feature : templ.features) {
        // Only a primer_bind feature with the wanted short name and at least two positions is
        // used, and the first such feature wins.
        if (feature.key != primerKey || feature.shortName() != name || feature.count < 2)
            continue;
        // The feature positions count from 1 and are turned into 0-based indices here. When the
        // end comes before the start, the feature runs across the origin, so the end is moved one
        // full length on. For example, on a 100 bp template with positions 95..5, first is 94 and
        // last is 4+100=104, so indices 94..99 and then 0..4 are read through the modulo.
        const std::int64_t first = feature.positions[0] - 1;
        std::int64_t last = feature.positions[1] - 1;
        if (last < first)
            last += templ.length();
        // A feature that starts at 0 or less, or whose end lies beyond two template lengths, is
        // skipped rather than read.
        if (first < 0 || last >= 2 * std::int64_t(templ.length()))
            continue;
        std::string bases;
        for (std::int64_t i = first; i <= last; ++i)
            bases += templ.bases[static_cast<std::size_t>(i % templ.length())];
        // A feature on the complement strand is reverse-complemented so that the returned primer
        // reads 5' to 3' on its own strand.
        return feature.complement ? reverseComplement(upperDna(bases)) : upperDna(bases);
    }
    return std::nullopt;
}

std::optional<Primer> primerOf(const Molecule& templ, const std::string& text,
                               const std::string& role, const std::string& templatePath,
                               std::ostream& err) {
    // Text is first tested as plain DNA, so a feature whose name happens to be plain DNA letters
    // is never looked up. A sequence primer is named by its role ("forward" or "reverse"), while a
    // feature primer is named by the feature.
    if (isPlainDna(text))
        return Primer{role, upperDna(text)};
    if (auto bases = namedPrimerBases(templ, text))
        return Primer{text, *bases};
    reportFileError(err, templatePath,
                    text + " is neither a primer sequence nor the name of a primer_bind feature");
    return std::nullopt;
}

std::string siteText(const PrimerSite& site) {
    // The site start counts from 0, so the printed range is start+1 through start+annealed. For
    // example, start 9 with 20 annealed bases prints "10..29".
    return site.primer.name + " on the " + (site.topStrand ? "top" : "bottom") + " strand at " +
           std::to_string(site.start + 1) + ".." + std::to_string(site.start + site.annealed) +
           " (" + std::to_string(site.mismatches) + " mismatches, tail " +
           std::to_string(site.tailLength()) + ")";
}

nlohmann::json siteJson(const PrimerSite& site) {
    return {{"primer", site.primer.name},    {"strand", site.topStrand ? "top" : "bottom"},
            {"start", site.start + 1},       {"end", site.start + site.annealed},
            {"mismatches", site.mismatches}, {"tail", site.tailLength()}};
}

void printProducts(const std::vector<PcrProduct>& products, bool json, std::ostream& out) {
    if (!json) {
        for (std::size_t i = 0; i < products.size(); ++i)
            out << i + 1 << ": " << products[i].molecule.length() << " bp, "
                << siteText(products[i].forward) << ", " << siteText(products[i].reverse) << '\n';
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const PcrProduct& p = products[i];
        nlohmann::json features = nlohmann::json::array();
        for (const Feature& feature : p.molecule.features)
            features.push_back(feature.shortName());
        list.push_back({{"number", i + 1},
                        {"length", p.molecule.length()},
                        {"templateStart", p.templateStart + 1},
                        {"templateLength", p.templateLength},
                        {"forward", siteJson(p.forward)},
                        {"reverse", siteJson(p.reverse)},
                        {"features", features}});
    }
    out << nlohmann::json{{"products", list}}.dump(2) << '\n';
}

} // namespace

int runPcr(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--mismatches", "--product"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--mismatches", "--product", "--json"}) || !output ||
        args.positional().size() != 3)
        return reportUsage(io.err, args, "pcr");
    // A rejected output name is a usage error, not a bad-input error.
    if (!checkProductOutput(*output, io.err))
        return kExitUsage;
    // Only the template path is compared with the output, because the primers are given as text or
    // as feature names rather than as files.
    if (reportOutputIsAnInput({args.positional()[0]}, *output, io.err))
        return kExitBadInput;
    PrimerBindingRules rules;
    // --mismatches accepts 0 to 10; without the option, the PrimerBindingRules default applies.
    if (const auto text = args.value("--mismatches")) {
        const auto k = parseInteger(*text);
        if (!k || *k < 0 || *k > 10)
            return reportUsageError(io.err, "--mismatches takes a number from 0 to 10");
        rules.maxMismatches = static_cast<int>(*k);
    }
    std::optional<std::int64_t> chosen;
    if (const auto text = args.value("--product")) {
        chosen = parseInteger(*text);
        if (!chosen || *chosen < 1)
            return reportUsageError(io.err, "--product takes a product number from 1");
    }
    const std::string& templatePath = args.positional()[0];
    const auto templ = loadMolecule(templatePath, io.err);
    if (!templ)
        return kExitBadInput;
    const auto forward = primerOf(*templ, args.positional()[1], "forward", templatePath, io.err);
    const auto reverse = primerOf(*templ, args.positional()[2], "reverse", templatePath, io.err);
    if (!forward || !reverse)
        return kExitBadInput;

    // Calls the core PCR function of the same name, which takes the template, both primers and the
    // binding rules.
    const PcrResult pcr = runPcr(*templ, {*forward, *reverse}, rules);
    if (pcr.products.empty()) {
        // When there are no products, the result's error text gives the reason.
        reportFileError(io.err, templatePath, pcr.error);
        return kExitBadInput;
    }
    printProducts(pcr.products, args.flag("--json"), io.out);
    if (!chosen && pcr.products.size() > 1) {
        reportFileError(io.err, templatePath,
                        std::to_string(pcr.products.size()) +
                            " products; choose one with --product N");
        return kExitBadInput;
    }
    // A --product number beyond the count is caught only after the listing is printed. For
    // example, --product 4 with 3 products prints all three and then reports "there are 3
    // products".
    if (chosen && *chosen > static_cast<std::int64_t>(pcr.products.size()))
        return reportUsageError(io.err, "--product " + std::to_string(*chosen) + ": there are " +
                                            std::to_string(pcr.products.size()) + " products");
    // --product counts from 1. Without it, the earlier check ensures that exactly one product
    // exists, and that product is at index 0.
    const PcrProduct& product = pcr.products[chosen ? std::size_t(*chosen - 1) : 0];
    const std::string title = templ->name + " PCR " + forward->name + "-" + reverse->name;
    return saveMolecule(*output, product.molecule, title, io.err) ? kExitOk : kExitBadInput;
}

} // namespace orbicle::cli
