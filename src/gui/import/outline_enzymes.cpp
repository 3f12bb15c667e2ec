#include "gui/import/outline_enzymes.h"

#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/outline_view.h"

#include <QApplication>
#include <QCursor>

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

namespace {

/// Runs the site search when the sequence changed since the last one.
bool siteSearchCurrent(SequenceData& sequence, const EnzymeList& enzymes) {
    if (!sequence.rescanNeeded && sequence.cutCounts.size() == enzymes.count())
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = findAllSites(sequence, enzymes);
    QApplication::restoreOverrideCursor();
    return done;
}

} // namespace

void installOutlineEnzymes(const QString& appDirectory, const QString& configDirectory) {
    const std::string path =
        enzymeFilePath(appDirectory.toStdString(), configDirectory.toStdString());
    TPlasTreeView::setEnzymeSource(
        [path](PlasmidDocument& document) -> std::optional<std::vector<OutlineEnzyme>> {
            EnzymeList& enzymes = EnzymeList::instance();
            enzymes.ensureLoaded(path);
            SequenceData* sequence = document.plasmid().sequence.get();
            if (sequence == nullptr || !siteSearchCurrent(*sequence, enzymes))
                return std::nullopt;
            return outlineEnzymes(enzymes, *sequence);
        });
    TPlasTreeView::setSiteLabeller(
        [](PlasmidDocument& document, std::int32_t enzyme, const EnzymeMatch* site) {
            const EnzymeList& enzymes = EnzymeList::instance();
            if (site != nullptr) {
                const EnzymeMatch match = *site; // the rebuild that follows drops the node
                labelSite(document.plasmid(), enzymes, match, enzyme);
            } else
                labelSites(document.plasmid(), enzymes, {enzyme});
            document.notifyPlasmidChanged();
        });
}

} // namespace orbicle
