/*
 * Turns a --features value into a set of key names, or no set for "all", and labels the matching
 * features of a plasmid's sequence on its map. Every named key is checked before anything is
 * labelled, so a bad key leaves the plasmid unchanged.
 */
#include "cli/feature_choice.h"

#include "cli/cli_args.h"
#include "core/model/feature_keys.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace orbicle::cli {

namespace {

/// A key name that is neither in the feature key table ("CDS", "promoter") nor the key of any
/// of the features ("gene", "regulatory"), or empty when all are known.
std::optional<std::string> unknownKey(const std::set<std::string>& keys,
                                      const std::vector<Feature>& features) {
    for (const std::string& key : keys) {
        // A key counts as known when the key table has it (a negative index means it does not) or
        // when some feature of this sequence already uses it.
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

std::optional<FeatureChoice> parseFeatureChoice(const std::string& value, std::ostream& err) {
    if (value == "all")
        return FeatureChoice{};
    std::set<std::string> keys;
    std::istringstream list(value);
    // Splits on commas into a set, so duplicates collapse: "CDS,gene,CDS" gives {CDS, gene}. An
    // empty value yields no pieces and reaches the error below.
    for (std::string text; std::getline(list, text, ',');)
        keys.insert(text);
    if (keys.empty()) {
        reportUsageError(err, "unknown feature key '" + value + "'");
        return std::nullopt;
    }
    return FeatureChoice{std::move(keys)};
}

bool labelChosenFeatures(PlasmidManager& plasmid, const FeatureChoice& choice, std::ostream& err) {
    // A plasmid without a sequence is checked against an empty feature list, so only keys in the
    // table pass.
    const std::vector<Feature> none;
    const auto unknown =
        choice.keys ? unknownKey(*choice.keys, plasmid.sequence ? plasmid.sequence->features : none)
                    : std::nullopt;
    if (unknown) {
        reportUsageError(err, "unknown feature key '" + *unknown + "'");
        return false;
    }
    if (plasmid.sequence && plasmid.length > 0)
        plasmid.labelFeatures(chosenFeatures(*plasmid.sequence, choice.keys));
    return true;
}

} // namespace orbicle::cli
