/*
 * Turns CDS features into proteins and describes them. translateFeature reads /codon_start and
 * /transl_table (1 when absent), resolves the location on the sequence, translates it through
 * translateCodingSequence and compares the result with any recorded /translation.
 * residuesUnderCodons runs that for every CDS, rebuilds the codon start and location with
 * codingPlanOf, and orders the bases with appendReadingOrder to put each residue under the middle
 * base of its codon. FeatureTranslation::describe turns a result into text with residues in lines
 * of kResiduesPerLine.
 */
#include "core/sequence/feature_translation.h"

#include "core/import/feature_table_writer.h"
#include "core/model/feature.h"
#include "core/model/sequence_data.h"
#include "core/sequence/reading_location.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orbicle {

namespace {

/// Residues per line of a described protein.
constexpr std::size_t kResiduesPerLine = 60;

// Returns the first qualifier of that name, so a later duplicate is never seen; the pointer stays
// valid only as long as the feature.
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
    // Four digits at most keeps the value within int: "12345" gives nullopt, "0011" gives 11. A
    // sign, space or other non-digit also gives nullopt.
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

// Each line is preceded by a newline, so the text ends on residues; 130 residues give lines of 60,
// 60 and 10, and none add nothing.
void appendLines(std::string& text, std::string_view residues) {
    for (std::size_t at = 0; at < residues.size(); at += kResiduesPerLine) {
        text += '\n';
        text += residues.substr(at, kResiduesPerLine);
    }
}

/// How a CDS is read: its location as it now lies, codon start and table; or why it cannot be.
struct CodingPlan {
    std::string location;
    int codonStart = 1;
    int table = 1;
    std::string problem;
};

// Repeats translateFeature's qualifier and location steps without translating, giving
// residuesUnderCodons the codon start and location string it needs to lay out codons.
CodingPlan codingPlanOf(const SequenceData& data, const Feature& feature, Topology topology) {
    CodingPlan plan;
    const std::optional<int> codonStart = numberQualifier(feature, "codon_start", 1);
    const std::optional<int> table = numberQualifier(feature, "transl_table", 1);
    if (!codonStart || !table) {
        // nullopt comes only from a qualifier that is present, so the lookup below finds it;
        // codon_start is reported when both are bad.
        const std::string_view name = !codonStart ? "codon_start" : "transl_table";
        plan.problem =
            "/" + std::string(name) + "=" + qualifierNamed(feature, name)->value + " is no number";
        return plan;
    }
    plan.codonStart = *codonStart;
    plan.table = *table;
    plan.location = featureLocation(feature, data.length(), topology == Topology::Circular);
    if (plan.location.empty())
        plan.problem = "the feature has no location";
    return plan;
}

/// The bases of a part (from 0) in the order they are read: up the top strand, or down it
/// for a part on the other strand; across the origin when its end lies below its start.
void appendReadingOrder(std::vector<std::int32_t>& order, const LocationPart& part,
                        std::int32_t length) {
    const std::size_t first = order.size();
    // base % length + 1 steps through 1-based positions and turns length back into 1. With length
    // 10, a part 9..2 gives 9, 10, 1, 2, stored from 0 as 8, 9, 0, 1. The loop ends only on
    // reaching part.end.
    for (std::int32_t base = part.start;; base = base % length + 1) {
        order.push_back(base - 1);
        if (base == part.end)
            break;
    }
    // A reverse-strand part is read from its end down to its start, so only the block just
    // appended is flipped; earlier parts keep their order.
    if (part.strand == Strand::Reverse)
        std::reverse(order.begin() + std::ptrdiff_t(first), order.end());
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
    // White space is dropped because a recorded translation can be broken over lines; the
    // comparison is made only here, after a protein was made.
    if (const FeatureQualifier* recorded = qualifierNamed(feature, "translation")) {
        result.recorded = true;
        for (char c : recorded->value)
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                result.recordedProtein += c;
        result.comparison = compareTranslation(result.protein, result.recordedProtein);
    }
    return result;
}

std::string residuesUnderCodons(const SequenceData& data, Topology topology) {
    // One blank per base; bases not under a codon's middle stay blank.
    std::string residues(data.bases.size(), ' ');
    const std::int32_t length = data.length();
    for (const Feature& feature : data.features) {
        if (!isCodingFeature(feature))
            continue;
        const CodingPlan plan = codingPlanOf(data, feature, topology);
        const FeatureTranslation translation = translateFeature(data, feature, topology);
        // Besides translateFeature succeeding, the location string must also parse here, or the
        // CDS is skipped.
        const ReadingLocation reading = readingLocation(plan.location);
        if (!translation.problem.empty() || !reading)
            continue;
        // translateFeature checked that every part lies inside the sequence.
        std::vector<std::int32_t> order;
        for (const LocationPart& part : reading.parts)
            appendReadingOrder(order, part, length);
        const std::string& protein = translation.protein;
        std::size_t codon = 0;
        // Steps codon by codon from codonStart - 1 in reading order and stops before a partial
        // codon: with codonStart 2 and 10 bases, codons start at 1, 4 and 7, their residues going
        // under order[2], order[5] and order[8]. A codon past the protein's end (the stop left
        // out) gets '*'.
        for (auto at = std::size_t(plan.codonStart - 1); at + 3 <= order.size(); at += 3, ++codon)
            residues[std::size_t(order[at + 1])] = codon < protein.size() ? protein[codon] : '*';
    }
    return residues;
}

std::string FeatureTranslation::describe() const {
    if (!problem.empty())
        return "No protein: " + problem;
    std::string text = "Protein, " + std::to_string(protein.size()) + " residues:";
    appendLines(text, protein);
    // Without a recorded /translation no comparison was made, so its description is not used.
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
