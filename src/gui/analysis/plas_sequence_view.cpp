/*
 * Builds the sequence listing from the document's plasmid at construction and on every rebuild,
 * then lets the base view repaint.
 */
#include "gui/analysis/plas_sequence_view.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

TPlasSequenceView::TPlasSequenceView(PlasmidDocument& document, QWidget* parent)
    : TPlasRepoView(document, std::make_unique<ListingReportPainter>(), parent) {
    rebuild();
}

void TPlasSequenceView::rebuild() {
    listing().rebuild(document().plasmid());
    TPlasRepoView::rebuild();
}

} // namespace orbicle
