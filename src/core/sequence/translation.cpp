/*
 * Reads location parts out of a sequence and translates them. locationBases checks each part
 * against the sequence length and topology, takes its top-strand bases (wrapping at the origin
 * when end is below start), and reverse-complements reverse parts before appending them.
 * translateLocation checks the table and codonStart, skips the first codonStart - 1 bases,
 * translates through translateCodons and trims one final stop. translateFrame uses the same codon
 * loop on one of six frames, and compareTranslation normalises both proteins before finding where
 * they first differ.
 */
#include "core/sequence/translation.h"

#include "core/sequence/genetic_code.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>
#include <cctype>

namespace orbicle {

namespace {

/// The top-strand bases start..end (from 1), across the origin when end < start.
std::string topStrandBases(std::string_view sequence, std::int32_t start, std::int32_t end) {
    // Callers have already checked that start and end lie in 1..length. With length 10, start 8
    // and end 2, the result is indices 7..9 followed by 0..1.
    const auto first = static_cast<std::size_t>(start) - 1;
    if (end >= start)
        return std::string(sequence.substr(first, static_cast<std::size_t>(end) -
                                                      static_cast<std::size_t>(start) + 1));
    std::string bases(sequence.substr(first));
    bases.append(sequence.substr(0, std::size_t(end)));
    return bases;
}

std::string partProblem(std::size_t index, const LocationPart& part, std::int32_t length,
                        Topology topology) {
    // The bounds are checked before the wrap, so a part that is out of range is reported as
    // outside even on a linear sequence; end below start is accepted only when circular.
    const auto inside = [&](std::int32_t p) { return p >= 1 && p <= length; };
    const std::string where = "part " + std::to_string(index + 1) + " (" +
                              std::to_string(part.start) + ".." + std::to_string(part.end) + ")";
    if (!inside(part.start) || !inside(part.end))
        return where + " lies outside the sequence of " + std::to_string(length) + " bases";
    if (part.end < part.start && topology == Topology::Linear)
        return where + " runs across the origin of a linear sequence";
    return {};
}

/// The residues with white space and one final stop left out, in upper case.
std::string comparableProtein(std::string_view protein) {
    std::string residues;
    residues.reserve(protein.size());
    for (char c : protein)
        if (!std::isspace(static_cast<unsigned char>(c)))
            residues += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Only one '*' is removed, so "MK**" compares as "MK*".
    if (!residues.empty() && residues.back() == '*')
        residues.pop_back();
    return residues;
}

} // namespace

std::string translateCodons(std::string_view bases, const GeneticCode& code,
                            bool firstCodonAsStart) {
    std::string protein;
    protein.reserve(bases.size() / 3);
    // One or two bases left after the last whole codon are skipped; the at + 3 <= size test never
    // underflows.
    for (std::size_t at = 0; at + 3 <= bases.size(); at += 3) {
        const std::string_view codon = bases.substr(at, 3);
        // Any start codon of the table, including an alternative one, becomes M, whatever amino
        // acid it codes for elsewhere.
        if (at == 0 && firstCodonAsStart && code.isStart(codon, StartCodons::Alternative))
            protein += 'M';
        else
            protein += code.aminoAcid(codon);
    }
    return protein;
}

std::string translateFrame(std::string_view bases, int frame, const GeneticCode& code) {
    // +1, +2 and +3 give offsets 0, 1 and 2, and so do -1, -2 and -3; frame 0 and any |frame|
    // above 3 give an empty protein.
    const int offset = frame > 0 ? frame - 1 : -frame - 1;
    if (frame == 0 || offset > 2)
        return {};
    const std::string strand = frame > 0 ? std::string(bases) : reverseComplement(bases);
    const std::string_view read =
        std::string_view(strand).substr(std::min(strand.size(), static_cast<std::size_t>(offset)));
    return translateCodons(read, code, false);
}

LocationBases locationBases(std::string_view sequence, const std::vector<LocationPart>& parts,
                            Topology topology) {
    LocationBases result;
    if (parts.empty()) {
        result.problem = "the location has no parts";
        return result;
    }
    const auto length = static_cast<std::int32_t>(sequence.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const LocationPart& part = parts[i];
        // problem is reassigned for each part and stays empty while the parts are valid; on a
        // failure the bases gathered so far are cleared, so bases and problem are never both set.
        result.problem = partProblem(i, part, length, topology);
        if (!result.problem.empty()) {
            result.bases.clear();
            return result;
        }
        const std::string top = topStrandBases(sequence, part.start, part.end);
        // Each reverse part is reverse-complemented on its own and appended in the given order, so
        // callers must pass the parts in reading order.
        result.bases += part.strand == Strand::Reverse ? reverseComplement(top) : top;
    }
    return result;
}

Translation translateLocation(std::string_view sequence, const std::vector<LocationPart>& parts,
                              Topology topology, const TranslationOptions& options) {
    Translation result;
    const GeneticCode* code = GeneticCode::byNumber(options.table);
    if (code == nullptr) {
        result.problem =
            "no genetic code " + std::to_string(options.table) + " (1 and 11 are known)";
        return result;
    }
    if (options.codonStart < 1 || options.codonStart > 3) {
        result.problem = "codon_start " + std::to_string(options.codonStart) + " is not 1, 2 or 3";
        return result;
    }
    const LocationBases location = locationBases(sequence, parts, topology);
    if (!location) {
        result.problem = location.problem;
        return result;
    }
    const std::string_view coding =
        std::string_view(location.bases)
            .substr(std::min<std::size_t>(location.bases.size(),
                                          static_cast<std::size_t>(options.codonStart - 1)));
    result.protein =
        translateCodons(coding, *code, options.firstCodonAsStart && options.codonStart == 1);
    if (!result.protein.empty() && result.protein.back() == '*')
        result.protein.pop_back();
    return result;
}

TranslationComparison compareTranslation(std::string_view computed, std::string_view recorded) {
    const std::string ours = comparableProtein(computed);
    const std::string theirs = comparableProtein(recorded);
    TranslationComparison comparison;
    std::size_t at = 0;
    // at ends at the length of the common prefix: "MKV" against "MKL" gives 2, reported as residue
    // 3, V here and L in the record.
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at])
        ++at;
    comparison.firstDifference = at;
    comparison.same = ours == theirs;
    if (comparison.same) {
        comparison.description = "matches /translation";
    } else if (at < ours.size() && at < theirs.size()) {
        comparison.description = "differs from /translation at residue " + std::to_string(at + 1) +
                                 ": " + std::string(1, ours[at]) + " here, " +
                                 std::string(1, theirs[at]) + " in the record";
    } else {
        // One protein is a prefix of the other: "MK" against "MKV" reports 2 residues here and 3
        // in the record.
        comparison.description =
            "differs from /translation in length: " + std::to_string(ours.size()) +
            " residues here, " + std::to_string(theirs.size()) + " in the record";
    }
    return comparison;
}

} // namespace orbicle
