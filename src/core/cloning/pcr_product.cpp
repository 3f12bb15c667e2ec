#include "core/cloning/pcr_product.h"

#include "core/cloning/dna_strands.h"
#include "core/cloning/feature_transfer.h"
#include "core/model/feature_keys.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>
#include <optional>

namespace orbicle {

namespace {

std::int64_t modulo(std::int64_t value, std::int64_t divisor) {
    const std::int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

/// The template's top strand from `start` for `length` bases, across the origin of a circle.
std::string stretchOf(const Molecule& templ, std::int64_t start, std::int64_t length) {
    std::string bases;
    bases.reserve(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)));
    for (std::int64_t i = 0; i < length; ++i)
        bases += templ.bases[static_cast<std::size_t>(modulo(start + i, templ.length()))];
    return bases;
}

/// The bases from the forward site's 5' end to the reverse site's, or nothing when the
/// reverse site does not lie downstream of the forward one.
std::optional<std::int64_t> spanBetween(const Molecule& templ, const PrimerSite& forward,
                                        const PrimerSite& reverse) {
    const std::int64_t length = templ.length();
    const std::int64_t reverseEnd = std::int64_t(reverse.start) + reverse.annealed;
    if (!templ.circular) {
        if (reverse.start < forward.start || reverseEnd < forward.start + forward.annealed)
            return std::nullopt;
        return reverseEnd - forward.start;
    }
    const std::int64_t span = modulo(reverseEnd - forward.start - 1, length) + 1;
    const bool reverseInside =
        modulo(reverse.start - forward.start, length) + reverse.annealed == span;
    if (span < forward.annealed || !reverseInside)
        return std::nullopt;
    return span;
}

Feature primerFeature(const PrimerSite& site, std::int32_t first, std::int32_t last,
                      bool complement) {
    Feature feature;
    feature.key = findFeatureKey("primer_bind");
    feature.label = site.primer.name;
    feature.note = "primer " + site.primer.bases;
    feature.positions[0] = first;
    feature.positions[1] = last;
    feature.count = 2;
    feature.complement = complement ? 1 : 0;
    feature.locationText =
        complement ? "complement(" + std::to_string(first) + ".." + std::to_string(last) + ")"
                   : std::to_string(first) + ".." + std::to_string(last);
    return feature;
}

PcrProduct productOf(const Molecule& templ, const PrimerSite& forward, const PrimerSite& reverse,
                     std::int64_t span) {
    const std::string forwardBases = upperDna(forward.primer.bases);
    const std::string reverseBases = reverseComplement(upperDna(reverse.primer.bases));
    const std::int64_t inner = span - forward.annealed - reverse.annealed;
    std::string bases = forwardBases;
    if (inner >= 0)
        bases += stretchOf(templ, forward.start + forward.annealed, inner) + reverseBases;
    else
        bases += reverseBases.substr(static_cast<std::size_t>(-inner));

    PcrProduct product{forward, reverse, forward.start, static_cast<std::int32_t>(span), {}};
    Molecule& molecule = product.molecule;
    molecule.name = templ.name + " " + forward.primer.name + "-" + reverse.primer.name;
    molecule.bases = std::move(bases);
    const SegmentPlacement placement{templ.length(),       templ.circular,
                                     forward.start,        static_cast<std::int32_t>(span),
                                     forward.tailLength(), false};
    molecule.features = placeFeatures(templ.features, placement, molecule.length(), false);
    molecule.features.push_back(
        primerFeature(forward, 1, static_cast<std::int32_t>(forwardBases.size()), false));
    molecule.features.push_back(primerFeature(
        reverse, molecule.length() - static_cast<std::int32_t>(reverseBases.size()) + 1,
        molecule.length(), true));
    return product;
}

std::string bindingError(const Molecule& templ, const std::vector<Primer>& primers,
                         const std::vector<std::vector<PrimerSite>>& sites) {
    for (std::size_t i = 0; i < primers.size(); ++i)
        if (sites[i].empty())
            return "primer " + primers[i].name + " (" + primers[i].bases + ") binds nowhere on " +
                   templ.name;
    return {};
}

} // namespace

PcrResult runPcr(const Molecule& templ, const std::vector<Primer>& primers,
                 const PrimerBindingRules& rules) {
    PcrResult result;
    for (const Primer& primer : primers)
        if (std::size_t bad = firstNonBase(primer.bases); bad != std::string::npos) {
            result.error = "primer " + primer.name + " has '" + std::string(1, primer.bases[bad]) +
                           "' at base " + std::to_string(bad + 1) + ", not A, C, G or T";
            return result;
        }
    std::vector<std::vector<PrimerSite>> sites;
    for (const Primer& primer : primers)
        sites.push_back(findPrimerSites(templ, primer, rules));
    if (result.error = bindingError(templ, primers, sites); !result.error.empty())
        return result;
    std::vector<PrimerSite> top;
    std::vector<PrimerSite> bottom;
    for (const std::vector<PrimerSite>& list : sites)
        for (const PrimerSite& site : list)
            (site.topStrand ? top : bottom).push_back(site);
    for (const PrimerSite& forward : top)
        for (const PrimerSite& reverse : bottom)
            if (const auto span = spanBetween(templ, forward, reverse))
                result.products.push_back(productOf(templ, forward, reverse, *span));
    if (result.products.empty())
        result.error = "the primers bind " + templ.name +
                       " but no two of them face each other on opposite strands";
    return result;
}

} // namespace orbicle
