#include "core/cloning/enzyme_cuts.h"

#include "core/analysis/site_cuts.h"
#include "core/analysis/site_letters.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace orbicle {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool matchesAt(const Molecule& molecule, const std::string& pattern, std::int64_t at) {
    const std::int64_t length = molecule.length();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::int64_t p = (at + static_cast<std::int64_t>(i)) % length;
        if (!siteLetterMatches(pattern[i], molecule.bases[static_cast<std::size_t>(p)]))
            return false;
    }
    return true;
}

/// Site starts of the pattern: on a circle at every position, across the origin too; on a
/// line wholly inside.
std::vector<std::int32_t> siteStarts(const Molecule& molecule, const std::string& pattern) {
    std::vector<std::int32_t> starts;
    const std::int64_t length = molecule.length();
    const std::int64_t n = static_cast<std::int64_t>(pattern.size());
    if (n == 0 || n > length)
        return starts;
    const std::int64_t last = molecule.circular ? length - 1 : length - n;
    for (std::int64_t p = 0; p <= last; ++p)
        if (matchesAt(molecule, pattern, p))
            starts.push_back(static_cast<std::int32_t>(p));
    return starts;
}

EndKind kindOf(std::int64_t topCut, std::int64_t bottomCut) {
    if (topCut == bottomCut)
        return EndKind::Blunt;
    return topCut < bottomCut ? EndKind::FivePrime : EndKind::ThreePrime;
}

/// A cut from its two strand cuts (top-strand positions), or nullopt when on a line it
/// leaves no bases on one side.
std::optional<DnaCut> cutAt(const Molecule& molecule, const std::string& enzyme, std::int32_t site,
                            std::int64_t topCut, std::int64_t bottomCut) {
    std::int64_t from = std::min(topCut, bottomCut);
    std::int64_t to = std::max(topCut, bottomCut);
    const std::int64_t length = molecule.length();
    if (molecule.circular) {
        const std::int64_t shift = ((from % length) + length) % length - from;
        from += shift;
        to += shift;
    } else if (from <= 0 || to >= length) {
        return std::nullopt;
    }
    return DnaCut{enzyme, site, from, to, kindOf(topCut, bottomCut)};
}

/// The recognition site of a pattern: without the N letters at its ends, which only reach a
/// cut outside the site.
std::string recognitionSite(const std::string& pattern) {
    const std::string site = upper(pattern);
    const std::size_t first = site.find_first_not_of('N');
    if (first == std::string::npos)
        return site;
    return site.substr(first, site.find_last_not_of('N') - first + 1);
}

/// Whether the list says where an entry cuts the bottom strand: its site is palindromic, or
/// an entry of the same name holds the other strand's site.
bool bottomCutKnown(const EnzymeList& list, std::size_t index) {
    const Enzyme& enzyme = list.at(index);
    const std::string site = recognitionSite(enzyme.site);
    const std::string other = reverseComplement(site);
    if (other == site)
        return true;
    for (std::size_t i = 0; i < list.count(); ++i)
        if (list.at(i).name == enzyme.name && recognitionSite(list.at(i).site) == other)
            return true;
    return false;
}

} // namespace

EnzymeLookup cloningEnzyme(const EnzymeList& list, const std::string& name) {
    EnzymeLookup lookup;
    CloningEnzyme enzyme{name, {}};
    for (std::size_t i = 0; i < list.count(); ++i) {
        const Enzyme& entry = list.at(i);
        if (entry.name != name)
            continue;
        lookup.listed = true;
        if (entry.site.empty() || !bottomCutKnown(list, i)) {
            lookup.error = name + " (" + entry.patternWithMarker() +
                           ") is not palindromic and the enzyme list has no entry for its other "
                           "strand: where it cuts that strand is not known";
            return lookup;
        }
        const EnzymeCutOffsets cuts = enzymeCutOffsets(list, i);
        enzyme.patterns.push_back({upper(entry.site), cuts.top, cuts.bottom});
    }
    if (enzyme.patterns.empty())
        lookup.error = "no enzyme '" + name + "' in the enzyme list";
    else
        lookup.enzyme = std::move(enzyme);
    return lookup;
}

std::vector<DnaCut> enzymeCuts(const Molecule& molecule, const CloningEnzyme& enzyme) {
    std::vector<DnaCut> cuts;
    for (const CutPattern& pattern : enzyme.patterns)
        for (std::int32_t start : siteStarts(molecule, pattern.site))
            if (auto cut = cutAt(molecule, enzyme.name, start, start + std::int64_t(pattern.top),
                                 start + std::int64_t(pattern.bottom)))
                cuts.push_back(*cut);
    std::sort(cuts.begin(), cuts.end(), [](const DnaCut& a, const DnaCut& b) {
        return std::tie(a.from, a.to) < std::tie(b.from, b.to);
    });
    // Two entries may find one site (a pattern listed twice): it is cut once.
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [](const DnaCut& a, const DnaCut& b) {
                               return a.from == b.from && a.to == b.to;
                           }),
               cuts.end());
    return cuts;
}

std::optional<TypeIISEnzyme> typeIISEnzyme(const std::string& name) {
    static const std::vector<TypeIISEnzyme> known = {
        {"BsaI", "GGTCTC", 1, 5}, {"BsmBI", "CGTCTC", 1, 5}, {"Esp3I", "CGTCTC", 1, 5},
        {"BbsI", "GAAGAC", 2, 6}, {"BpiI", "GAAGAC", 2, 6},  {"SapI", "GCTCTTC", 1, 4},
    };
    for (const TypeIISEnzyme& enzyme : known)
        if (upper(enzyme.name) == upper(name))
            return enzyme;
    return std::nullopt;
}

TypeIISSites typeIISCuts(const Molecule& molecule, const TypeIISEnzyme& enzyme) {
    TypeIISSites found;
    const std::int64_t n = static_cast<std::int64_t>(enzyme.site.size());
    for (std::int32_t start : siteStarts(molecule, enzyme.site)) {
        found.sites.push_back(start);
        if (auto cut = cutAt(molecule, enzyme.name, start, start + n + enzyme.topCut,
                             start + n + enzyme.bottomCut))
            found.cuts.push_back(*cut);
    }
    // On the bottom strand the site reads as its reverse complement on the top, and the
    // enzyme cuts before it.
    for (std::int32_t start : siteStarts(molecule, reverseComplement(enzyme.site))) {
        found.sites.push_back(start);
        if (auto cut = cutAt(molecule, enzyme.name, start, start - enzyme.bottomCut,
                             start - enzyme.topCut))
            found.cuts.push_back(*cut);
    }
    std::sort(found.sites.begin(), found.sites.end());
    return found;
}

} // namespace orbicle
