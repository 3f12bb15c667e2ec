/*
 * Recomputes the digest from the document's plasmid when built and on each rebuild, then lets the
 * base view reset scrolling and repaint.
 */
#include "gui/analysis/plas_digest_view.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

TPlasDigestView::TPlasDigestView(PlasmidDocument& document, QWidget* parent)
    : TPlasRepoView(document, std::make_unique<DigestReportPainter>(), parent) {
    rebuild();
}

void TPlasDigestView::rebuild() {
    digest().rebuild(document().plasmid());
    TPlasRepoView::rebuild();
}

} // namespace orbicle
