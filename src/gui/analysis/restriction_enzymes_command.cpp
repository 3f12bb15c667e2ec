/*
 * Carries out the enzyme commands: labelling restriction sites on one plasmid and editing the
 * shared enzyme list. Labelling first brings the site matches up to date, then a dialog fills the
 * chosen enzymes, and the labels are made as one document change named "Label Sites". Editing
 * saves the list only when the dialog reports a change, then flags the sequence of every open
 * plasmid for a new scan.
 */
#include "gui/analysis/restriction_enzymes_command.h"

#include "core/analysis/enzyme_list.h"
#include "core/analysis/site_labelling.h"
#include "core/model/plasmid_manager.h"
#include "gui/analysis/enzyme_edit_dialog.h"
#include "gui/analysis/enzyme_list_holder.h"
#include "gui/analysis/enzyme_select_dialog.h"
#include "gui/analysis/site_search_progress.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <vector>

namespace orbicle::restriction {

namespace {

// Plasmids without sequence data are skipped.
void markSiteSearchesOutOfDate(DocumentManager& manager) {
    for (PlasmidDocument* document : manager.documents())
        if (SequenceData* sequence = document->plasmid().sequence.get())
            sequence->rescanNeeded = true;
}

} // namespace

bool commandEnabled(const PlasmidManager& plasmid) {
    return plasmid.sequence != nullptr;
}

void labelRestrictionSites(PlasmidDocument& document, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    // When the scan returns false, nothing is asked or changed.
    if (!scanForSites(plasmid, parent))
        return;
    const EnzymeList& enzymes = loadedEnzymeList();
    std::vector<std::int32_t> chosen;
    // The dialog writes the user's choice into `chosen`, which the change below reads.
    EnzymeSelectDialog dialog(enzymes, *plasmid.sequence, chosen, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    document.changeObjects(QStringLiteral("Label Sites"), [&](PlasmidManager& labelled) {
        labelSites(labelled, enzymes, chosen);
        return true;
    });
}

bool editEnzymes(QWidget* parent, DocumentManager& manager) {
    EnzymeList& enzymes = loadedEnzymeList();
    EnzymeEditDialog dialog(enzymes, parent);
    dialog.exec();
    if (!dialog.modified())
        return false;
    // A failed save is reported, yet the list in memory has changed, so site searches are still
    // marked out of date and true is returned.
    if (const Result saved = saveEnzymeList(); !saved)
        UserPrompts::current().message(parent,
                                       QStringLiteral("Unable to save the enzyme list.\n\n") +
                                           QString::fromStdString(saved.description()),
                                       QStringLiteral("File Error"), UserPrompts::Icon::Warning);
    markSiteSearchesOutOfDate(manager);
    return true;
}

} // namespace orbicle::restriction
