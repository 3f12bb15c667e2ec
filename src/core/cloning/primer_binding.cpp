#include "core/cloning/primer_binding.h"

#include "core/cloning/dna_strands.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>

namespace orbicle {

namespace {

/// The template read so that a site of `reach` bases can be compared at every start: a
/// circle repeats its first bases after its end.
std::string searchableBases(const Molecule& templ, std::size_t reach) {
    std::string bases = upperDna(templ.bases);
    if (templ.circular && !bases.empty()) {
        const std::size_t extra = std::min(reach, bases.size()) - 1;
        bases += bases.substr(0, extra);
    }
    return bases;
}

/// How many bases, counted back from the 3' end of `probe` aligned so that its last base
/// sits on bases[end - 1], anneal with at most `maxMismatches` mismatches, the first
/// `exact` exactly; 0 when the 3' end does not match. Mismatches at the 5' edge of the
/// annealed part are left to the tail.
struct Annealing {
    std::int32_t length = 0;
    int mismatches = 0;
};

Annealing annealBackwards(const std::string& probe, const std::string& bases, std::size_t end,
                          std::size_t windowStart, const PrimerBindingRules& rules) {
    Annealing best;
    int mismatches = 0;
    const std::size_t reach = std::min(probe.size(), end - windowStart);
    for (std::size_t k = 1; k <= reach; ++k) {
        const bool match = probe[probe.size() - k] == bases[end - k];
        if (!match) {
            if (k <= static_cast<std::size_t>(rules.exactThreePrime) ||
                ++mismatches > rules.maxMismatches)
                break;
            continue;
        }
        best = {static_cast<std::int32_t>(k), mismatches};
    }
    return best;
}

/// The top-strand sites of a probe read along the top strand, 3' end rightmost.
void collectSites(const Molecule& templ, const Primer& primer, const std::string& probe,
                  bool topStrand, const PrimerBindingRules& rules, std::vector<PrimerSite>& sites) {
    const std::size_t length = templ.bases.size();
    const std::string bases = searchableBases(templ, probe.size());
    const std::size_t minAnnealed = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(rules.minAnnealed, 1)), probe.size());
    // Each end of a window is where the primer's 3' end may pair.
    for (std::size_t end = 1; end <= bases.size(); ++end) {
        const std::size_t windowStart =
            templ.circular ? (end > length ? end - length : 0) : std::size_t(0);
        const Annealing a = annealBackwards(probe, bases, end, windowStart, rules);
        if (static_cast<std::size_t>(a.length) < minAnnealed)
            continue;
        const std::size_t start = end - static_cast<std::size_t>(a.length);
        if (start >= length)
            continue; // the same site, already found from its first copy
        sites.push_back(
            {primer, topStrand, static_cast<std::int32_t>(start), a.length, a.mismatches});
    }
}

} // namespace

std::vector<PrimerSite> findPrimerSites(const Molecule& templ, const Primer& primer,
                                        const PrimerBindingRules& rules) {
    std::vector<PrimerSite> sites;
    if (templ.bases.empty() || primer.bases.empty())
        return sites;
    const std::string forward = upperDna(primer.bases);
    collectSites(templ, primer, forward, true, rules, sites);
    // A primer on the bottom strand binds the other strand read 5' to 3' as one on the top.
    std::vector<PrimerSite> bottom;
    const Molecule flipped{
        templ.name, reverseComplement(upperDna(templ.bases)), templ.circular, {}};
    collectSites(flipped, primer, forward, false, rules, bottom);
    for (PrimerSite& site : bottom) {
        // Back from the reversed template's coordinates to the top strand's.
        const std::int64_t length = templ.length();
        std::int64_t start = length - (site.start + site.annealed);
        if (start < 0)
            start += length;
        site.start = static_cast<std::int32_t>(start);
    }
    std::sort(bottom.begin(), bottom.end(),
              [](const PrimerSite& a, const PrimerSite& b) { return a.start < b.start; });
    sites.insert(sites.end(), bottom.begin(), bottom.end());
    return sites;
}

} // namespace orbicle
