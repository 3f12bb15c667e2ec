#include "core/sequence/feature_translation.h"

#include "core/import/feature_table_writer.h"
#include "core/model/feature.h"
#include "core/model/sequence_data.h"
#include "core/sequence/reading_location.h"

#include <optional>

namespace orbicle {

namespace {

/// Residues per line of a described protein.
constexpr std::size_t kResiduesPerLine = 60;

const FeatureQualifier* qualifierNamed(const Feature& feature, std::string_view name) {
    for (const FeatureQualifier& qualifier : feature.qualifiers)
        if (qualifier.name == name)
            return &qualifier;
    return nullptr;
}

/// A qualifier's whole-number value: `fallback` when the feature has none, nullopt when its
/// value is no whole number of a few digits.
std::optional<int> numberQualifier(const Feature& feature, std::string_view name, int fallback) {
    const FeatureQualifier* qualifier = qualifierNamed(feature, name);
    if (qualifier == nullptr)
        return fallback;
    const std::string& text = qualifier->value;
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void appendLines(std::string& text, std::string_view residues) {
    for (std::size_t at = 0; at < residues.size(); at += kResiduesPerLine) {
        text += '\n';
        text += residues.substr(at, kResiduesPerLine);
    }
}

} // namespace

bool isCodingFeature(const Feature& feature) {
    return feature.keyName() == "CDS";
}

FeatureTranslation translateFeature(const SequenceData& data, const Feature& feature,
                                    Topology topology) {
    FeatureTranslation result;
    const std::optional<int> codonStart = numberQualifier(feature, "codon_start", 1);
    const std::optional<int> table = numberQualifier(feature, "transl_table", 1);
    if (!codonStart || !table) {
        const std::string_view name = !codonStart ? "codon_start" : "transl_table";
        result.problem =
            "/" + std::string(name) + "=" + qualifierNamed(feature, name)->value + " is no number";
        return result;
    }
    const std::string location =
        featureLocation(feature, data.length(), topology == Topology::Circular);
    if (location.empty()) {
        result.problem = "the feature has no location";
        return result;
    }
    Translation translation =
        translateCodingSequence(data.bases, topology, location, *codonStart, *table);
    if (!translation) {
        result.problem = std::move(translation.problem);
        return result;
    }
    result.protein = std::move(translation.protein);
    if (const FeatureQualifier* recorded = qualifierNamed(feature, "translation")) {
        result.recorded = true;
        for (char c : recorded->value)
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                result.recordedProtein += c;
        result.comparison = compareTranslation(result.protein, result.recordedProtein);
    }
    return result;
}

std::string FeatureTranslation::describe() const {
    if (!problem.empty())
        return "No protein: " + problem;
    std::string text = "Protein, " + std::to_string(protein.size()) + " residues:";
    appendLines(text, protein);
    if (!recorded)
        return text + "\n\nThe record gives no /translation.";
    text += "\n\nThis " + comparison.description + ".";
    if (!comparison.same) {
        text +=
            "\nThe record's /translation, " + std::to_string(recordedProtein.size()) + " residues:";
        appendLines(text, recordedProtein);
    }
    return text;
}

} // namespace orbicle
