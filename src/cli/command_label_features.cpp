#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/import/genbank_tables.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <optional>
#include <ostream>
#include <set>
#include <sstream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "usage: label IN.pls -o OUT.pls --features all|KEY[,KEY...]";

// Feature keys are named as in the feature-key table of the GenBank reader ("CDS", "promoter").
std::optional<std::int32_t> lookUpFeatureKey(const std::string& text) {
    for (std::size_t i = 0; i < kFeatureKeys.size(); ++i)
        if (kFeatureKeys[i].word == text)
            return static_cast<std::int32_t>(i);
    return std::nullopt;
}

/// The feature keys a --features value names; nullopt for "all". Sets `unknown` to the
/// first key text that names no key.
std::optional<std::set<std::int32_t>> parseFeatureKeys(const std::string& value,
                                                       std::optional<std::string>& unknown) {
    if (value == "all")
        return std::nullopt;
    std::set<std::int32_t> keys;
    std::istringstream list(value);
    std::string text;
    while (std::getline(list, text, ',')) {
        const std::optional<std::int32_t> key = lookUpFeatureKey(text);
        if (!key) {
            unknown = text;
            return keys;
        }
        keys.insert(*key);
    }
    if (keys.empty())
        unknown = value;
    return keys;
}

std::vector<Feature> chosenFeatures(const SequenceData& sequence,
                                    const std::optional<std::set<std::int32_t>>& keys) {
    std::vector<Feature> chosen;
    for (const Feature& feature : sequence.features)
        if (!keys || keys->contains(feature.key))
            chosen.push_back(feature);
    return chosen;
}

} // namespace

int runLabelFeatures(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--features"});
    const auto output = args.value("-o");
    const auto featureList = args.value("--features");
    if (!args.onlyKnown({"-o", "--features"}) || !output || !featureList ||
        args.positional().size() != 1) {
        io.err << "orbicle-cli: " << (args.ok() ? kUsage : args.error()) << '\n';
        return kExitUsage;
    }
    std::optional<std::string> unknownKey;
    const auto keys = parseFeatureKeys(*featureList, unknownKey);
    if (unknownKey) {
        io.err << "orbicle-cli: unknown feature key '" << *unknownKey << "'\n";
        return kExitUsage;
    }
    const std::string& input = args.positional()[0];
    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    // A plasmid without a sequence has no features: it is written back unchanged.
    if (plasmid.sequence && plasmid.length > 0)
        plasmid.LabelFeatures(chosenFeatures(*plasmid.sequence, keys));
    std::string error;
    if (!WritePlasmidFile(*output, plasmid, error)) {
        reportFileError(io.err, *output, error);
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace orbicle::cli
