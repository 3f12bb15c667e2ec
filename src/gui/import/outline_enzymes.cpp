/*
 * Connects the outline view to the enzyme data. outlineEnzymes turns an enzyme list, grouped by
 * name through EnzymeNames, into outline rows. installOutlineEnzymes registers two callbacks on
 * OutlineView: one runs the site search and supplies the rows, the other labels one site or all
 * sites of a row's enzyme. Both callbacks build EnzymeNames from loadedEnzymeList, so a row number
 * means the same name only while the list stays unchanged between listing and labelling.
 */
#include "gui/import/outline_enzymes.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"
#include "gui/analysis/enzyme_list_holder.h"
#include "gui/analysis/site_search_progress.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/outline_view.h"

#include <optional>

namespace orbicle {

std::vector<OutlineEnzyme> outlineEnzymes(const EnzymeList& enzymes, const SequenceData& sequence) {
    const EnzymeNames names(enzymes);
    std::vector<OutlineEnzyme> rows;
    rows.reserve(names.count());
    for (std::size_t n = 0; n < names.count(); ++n) {
        // The 0 is a placeholder; matchIndex is set on the next lines.
        OutlineEnzyme row{names.name(n), names.patterns(enzymes, n),
                          names.cuts(n, sequence.cutCounts), 0};
        const std::vector<std::int32_t>& entries = names.entries(n);
        // The first entry of a name gives matchIndex, and each further entry adds one index to
        // otherMatchIndices. For example, entries 4 and 5 give matchIndex from 4 and one other
        // index from 5, each mapped through matchedEnzymeIndex.
        row.matchIndex = std::int32_t(matchedEnzymeIndex(enzymes, std::size_t(entries.front())));
        for (std::size_t k = 1; k < entries.size(); ++k)
            row.otherMatchIndices.push_back(
                std::int32_t(matchedEnzymeIndex(enzymes, std::size_t(entries[k]))));
        rows.push_back(std::move(row));
    }
    return rows;
}

void installOutlineEnzymes() {
    OutlineView::setEnzymeSource(
        [](PlasmidDocument& document) -> std::optional<std::vector<OutlineEnzyme>> {
            PlasmidManager& plasmid = document.plasmid();
            // A failed or cancelled site search, or no sequence, yields nullopt, which rebuild
            // passes to the tree as a null enzyme list.
            if (!scanForSites(plasmid, nullptr) || !plasmid.sequence)
                return std::nullopt;
            return outlineEnzymes(loadedEnzymeList(), *plasmid.sequence);
        });
    // Rows are the enzymes by name, as outlineEnzymes lists them.
    OutlineView::setSiteLabeller(
        [](PlasmidDocument& document, std::int32_t row, const EnzymeMatch* site) {
            const EnzymeList& enzymes = loadedEnzymeList();
            const EnzymeNames names(enzymes);
            // A row that no longer names an enzyme in the current list is ignored.
            if (row < 0 || std::size_t(row) >= names.count())
                return;
            // The rebuild that follows the change drops the site's node.
            const std::optional<EnzymeMatch> match =
                site != nullptr ? std::optional<EnzymeMatch>(*site) : std::nullopt;
            document.changeObjects(QStringLiteral("Label Sites"), [&](PlasmidManager& plasmid) {
                // With a site, only that match is labelled, against the name's first entry.
                // Without one, every entry of the name is labelled, in the order
                // orderChosenEnzymes gives.
                if (match)
                    labelSite(plasmid, enzymes, *match, names.entries(std::size_t(row)).front());
                else
                    labelSites(plasmid, enzymes,
                               orderChosenEnzymes(enzymes, names.entries(std::size_t(row))));
                return true;
            });
        });
}

} // namespace orbicle
