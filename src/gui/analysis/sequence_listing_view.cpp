/*
 * Lays out the plasmid's listing with the loaded enzyme list at construction and on each rebuild,
 * before the report view's own rebuild.
 */
#include "gui/analysis/sequence_listing_view.h"

#include "gui/analysis/enzyme_list_holder.h"
#include "gui/app/plasmid_document.h"

namespace orbicle {

SequenceListingView::SequenceListingView(PlasmidDocument& document, QWidget* parent)
    : ReportView(document, std::make_unique<ListingReportPainter>(), parent) {
    rebuild();
}

void SequenceListingView::rebuild() {
    listing().rebuild(document().plasmid(), &loadedEnzymeList());
    ReportView::rebuild();
}

} // namespace orbicle
