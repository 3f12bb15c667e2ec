#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "core/model/feature_keys.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

namespace orbicle::cli {

namespace {

/// The feature key names a --features value lists; nullopt for "all".
std::optional<std::set<std::string>> parseFeatureKeys(const std::string& value) {
    if (value == "all")
        return std::nullopt;
    std::set<std::string> keys;
    std::istringstream list(value);
    std::string text;
    while (std::getline(list, text, ','))
        keys.insert(text);
    return keys;
}

/// A key name that is neither in the feature key table ("CDS", "promoter") nor the key of any
/// of the features ("gene", "regulatory"), or empty when all are known.
std::optional<std::string> unknownKey(const std::set<std::string>& keys,
                                      const std::vector<Feature>& features) {
    for (const std::string& key : keys) {
        const bool inTable = findFeatureKey(key) >= 0;
        const bool onFeature = std::any_of(features.begin(), features.end(),
                                           [&](const Feature& f) { return f.keyName() == key; });
        if (!inTable && !onFeature)
            return key;
    }
    return std::nullopt;
}

std::vector<Feature> chosenFeatures(const SequenceData& sequence,
                                    const std::optional<std::set<std::string>>& keys) {
    std::vector<Feature> chosen;
    for (const Feature& feature : sequence.features)
        if (!keys || keys->contains(std::string(feature.keyName())))
            chosen.push_back(feature);
    return chosen;
}

} // namespace

int runLabelFeatures(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--features"});
    const auto output = args.value("-o");
    const auto featureList = args.value("--features");
    if (!args.onlyKnown({"-o", "--features"}) || !output || !featureList ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "label");
    const auto keys = parseFeatureKeys(*featureList);
    if (keys && keys->empty())
        return reportUsageError(io.err, "unknown feature key '" + *featureList + "'");
    const std::string& input = args.positional()[0];
    PlasmidManager plasmid;
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    const std::vector<Feature> none;
    const auto unknown =
        keys ? unknownKey(*keys, plasmid.sequence ? plasmid.sequence->features : none)
             : std::nullopt;
    if (unknown)
        return reportUsageError(io.err, "unknown feature key '" + *unknown + "'");
    // A plasmid without a sequence has no features: it is written back unchanged.
    if (plasmid.sequence && plasmid.length > 0)
        plasmid.labelFeatures(chosenFeatures(*plasmid.sequence, keys));
    if (!savePlasmid(*output, plasmid, io.err))
        return kExitBadInput;
    return kExitOk;
}

} // namespace orbicle::cli
