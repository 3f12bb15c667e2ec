/*
 * Turns the matches of a plasmid's last site search into site markers named after chosen enzymes.
 * Markers pass through a SiteMarkerMerger, so markers at one base pair become one label.
 * labelSites groups the match indices by matched enzyme in one pass. It then labels the enzymes in
 * familiarity order, each labelSite call building one marker from one match. All labels are laid
 * out once at the end.
 */
#include "core/analysis/site_labelling.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_suppliers.h"
#include "core/analysis/site_marker_merge.h"
#include "core/analysis/site_search.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <map>

namespace orbicle {

namespace {

constexpr std::size_t kItalicPrefix = 3;

StyleText siteLabel(const std::string& name) {
    StyleText label(name);
    // Names shorter than three characters are italic throughout; the loop stops at the end of the
    // styles.
    for (std::size_t i = 0; i < label.styles.size() && i < kItalicPrefix; ++i)
        label.styles[i] = char(StyleText::kPlain | StyleText::kItalic);
    return label;
}

bool inList(const EnzymeList& enzymes, std::int32_t index) {
    return index >= 0 && std::size_t(index) < enzymes.count();
}

/// The chosen entries with the best-known enzymes first, so that where several cut at one base
/// pair the merged label starts with the name most labs buy (EcoRI, not AcsI). Entries of
/// equally known enzymes keep their order.
std::vector<std::int32_t> familiarFirst(const EnzymeList& enzymes,
                                        std::vector<std::int32_t> chosen) {
    const EnzymeSuppliers& suppliers = EnzymeSuppliers::builtIn();
    std::stable_sort(chosen.begin(), chosen.end(), [&](std::int32_t a, std::int32_t b) {
        // Indices outside the list sort after valid ones, and two such indices compare equal,
        // keeping their order.
        if (!inList(enzymes, a) || !inList(enzymes, b))
            return inList(enzymes, a) && !inList(enzymes, b);
        return suppliers.moreFamiliar(enzymes.at(std::size_t(a)).name,
                                      enzymes.at(std::size_t(b)).name);
    });
    return chosen;
}

} // namespace

MarkerObject* labelSite(SiteMarkerMerger& merger, const EnzymeList& enzymes,
                        const EnzymeMatch& match, std::int32_t nameEnzyme) {
    if (!inList(enzymes, nameEnzyme))
        return nullptr;
    auto marker = std::make_unique<MarkerObject>();
    PlasmidManager::applyGlobalFont(*marker);
    marker->text = siteLabel(enzymes.at(std::size_t(nameEnzyme)).name);
    // The marker stands at the cut, not the site start; the merger may take this position modulo a
    // circle's length.
    marker->position = match.cutPosition;
    marker->automatic = true;
    marker->enzymeIndex = match.enzymeIndex;
    marker->sitePosition = match.sitePosition;
    // The site length is 0 when the matched enzyme's index is not in the list.
    marker->siteLength = inList(enzymes, match.enzymeIndex)
                             ? enzymes.at(std::size_t(match.enzymeIndex)).siteLength
                             : 0;
    return merger.add(std::move(marker));
}

MarkerObject* labelSite(PlasmidManager& plasmid, const EnzymeList& enzymes,
                        const EnzymeMatch& match, std::int32_t nameEnzyme) {
    // Each call builds a new merger, which looks through all the plasmid's objects again;
    // labelling many sites goes through one shared merger instead.
    SiteMarkerMerger merger(plasmid);
    MarkerObject* marker = labelSite(merger, enzymes, match, nameEnzyme);
    return marker;
}

void labelSites(PlasmidManager& plasmid, const EnzymeList& enzymes,
                const std::vector<std::int32_t>& chosenEnzymes) {
    if (!chosenEnzymes.empty() && plasmid.sequence) {
        // Gather the matches of every enzyme needed in one pass, keeping list order.
        std::map<std::int32_t, std::vector<std::size_t>> matchesOf;
        // Twins map to the same matched index, so they share one entry; try_emplace ignores
        // repeats.
        for (std::int32_t chosen : chosenEnzymes)
            if (inList(enzymes, chosen))
                matchesOf.try_emplace(
                    std::int32_t(matchedEnzymeIndex(enzymes, std::size_t(chosen))));
        const MatchList& matches = plasmid.sequence->matches;
        // One pass over all matches, appending match indices in search order.
        for (std::size_t m = 0; m < matches.size(); ++m) {
            auto found = matchesOf.find(matches[m].enzymeIndex);
            if (found != matchesOf.end())
                found->second.push_back(m);
        }
        SiteMarkerMerger merger(plasmid);
        for (std::int32_t chosen : familiarFirst(enzymes, chosenEnzymes)) {
            if (!inList(enzymes, chosen))
                continue;
            const auto matched = std::int32_t(matchedEnzymeIndex(enzymes, std::size_t(chosen)));
            // matchesOf[matched] always finds an existing entry, because it was created above for
            // every chosen index in the list.
            for (std::size_t m : matchesOf[matched])
                labelSite(merger, enzymes, matches[m], chosen);
        }
    }
    // Runs even when no enzyme is chosen or the plasmid has no sequence.
    plasmid.layoutAllLabels();
}

} // namespace orbicle
