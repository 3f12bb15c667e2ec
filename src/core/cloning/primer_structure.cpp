#include "core/cloning/primer_structure.h"

#include "core/cloning/dna_strands.h"
#include "core/sequence/nucleotide_codes.h"

namespace orbicle {

namespace {

/// Whether bases[a .. a+n-1] pair antiparallel with bases[b .. b+n-1].
bool pairs(const std::string& bases, std::size_t a, std::size_t b, std::size_t n) {
    return reverseComplement(upperDna(std::string_view(bases).substr(a, n))) == bases.substr(b, n);
}

PrimerPairing pairing(std::size_t a, std::size_t b, std::size_t n) {
    return {static_cast<int>(a + 1), static_cast<int>(a + n), static_cast<int>(b + 1),
            static_cast<int>(b + n)};
}

std::string range(int from, int to) {
    return std::to_string(from) + "-" + std::to_string(to);
}

} // namespace

std::vector<PrimerPairing> findHairpins(std::string_view primer) {
    const std::string bases = upperDna(primer);
    const std::size_t stem = kHairpinStem;
    for (std::size_t a = 0; a + 2 * stem + kHairpinLoop <= bases.size(); ++a)
        for (std::size_t b = a + stem + kHairpinLoop; b + stem <= bases.size(); ++b)
            if (pairs(bases, a, b, stem))
                return {pairing(a, b, stem)};
    return {};
}

std::vector<PrimerPairing> findSelfDimers(std::string_view primer) {
    const std::string bases = upperDna(primer);
    if (bases.size() >= kDimerThreePrime) {
        const std::size_t end = bases.size() - kDimerThreePrime;
        for (std::size_t b = 0; b + kDimerThreePrime <= bases.size(); ++b)
            if (pairs(bases, end, b, kDimerThreePrime))
                return {pairing(end, b, kDimerThreePrime)};
    }
    for (std::size_t a = 0; a + kDimerStretch <= bases.size(); ++a)
        for (std::size_t b = a; b + kDimerStretch <= bases.size(); ++b)
            if (pairs(bases, a, b, kDimerStretch))
                return {pairing(a, b, kDimerStretch)};
    return {};
}

std::vector<std::string> primerWarnings(std::string_view primer) {
    std::vector<std::string> warnings;
    for (const PrimerPairing& p : findHairpins(primer))
        warnings.push_back("hairpin: bases " + range(p.firstFrom, p.firstTo) + " pair with bases " +
                           range(p.secondFrom, p.secondTo));
    for (const PrimerPairing& p : findSelfDimers(primer))
        warnings.push_back("self-dimer: bases " + range(p.firstFrom, p.firstTo) +
                           " pair with bases " + range(p.secondFrom, p.secondTo) +
                           " of another copy");
    return warnings;
}

} // namespace orbicle
