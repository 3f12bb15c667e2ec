#include "gui/import/outline_enzymes.h"

#include "core/analysis/enzyme_list.h"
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
    std::vector<OutlineEnzyme> rows;
    rows.reserve(enzymes.count());
    for (std::size_t i = 0; i < enzymes.count(); ++i) {
        const Enzyme& enzyme = enzymes.at(i);
        const std::int32_t count =
            i < sequence.cutCounts.size() ? sequence.cutCounts[i] : std::int32_t(0);
        rows.push_back({enzyme.name, enzyme.patternWithMarker('^'), count,
                        std::int32_t(matchedEnzymeIndex(enzymes, i))});
    }
    return rows;
}

void installOutlineEnzymes() {
    TPlasTreeView::setEnzymeSource(
        [](PlasmidDocument& document) -> std::optional<std::vector<OutlineEnzyme>> {
            PlasmidManager& plasmid = document.plasmid();
            if (!scanForSites(plasmid, nullptr) || !plasmid.sequence)
                return std::nullopt;
            return outlineEnzymes(loadedEnzymeList(), *plasmid.sequence);
        });
    TPlasTreeView::setSiteLabeller(
        [](PlasmidDocument& document, std::int32_t enzyme, const EnzymeMatch* site) {
            const EnzymeList& enzymes = loadedEnzymeList();
            // The rebuild that follows the change drops the site's node.
            const std::optional<EnzymeMatch> match =
                site != nullptr ? std::optional<EnzymeMatch>(*site) : std::nullopt;
            document.changeObjects(QStringLiteral("Label Sites"), [&](PlasmidManager& plasmid) {
                if (match)
                    labelSite(plasmid, enzymes, *match, enzyme);
                else
                    labelSites(plasmid, enzymes, {enzyme});
                return true;
            });
        });
}

} // namespace orbicle
