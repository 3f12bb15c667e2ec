#pragma once

#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace orbicle {
class PlasmidManager;
}

namespace orbicle::cli {

/// The features a command labels: those with one of the keys named, or all of them.
struct FeatureChoice {
    std::optional<std::set<std::string>> keys; ///< nullopt for all
};

/// The choice from the value of --features ("all" or "KEY[,KEY...]"); nullopt after printing
/// the usage error for a value that names no key.
std::optional<FeatureChoice> parseFeatureChoice(const std::string& value, std::ostream& err);

/// Labels the chosen features of the plasmid's sequence on its map (a plasmid without a
/// sequence has none); returns false after printing the usage error for a key that is neither
/// a known feature key nor the key of one of the features, leaving the plasmid as it was.
bool labelChosenFeatures(PlasmidManager& plasmid, const FeatureChoice& choice, std::ostream& err);

} // namespace orbicle::cli
