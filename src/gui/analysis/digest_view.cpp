#include "gui/analysis/digest_view.h"

#include "gui/analysis/enzyme_list_holder.h"
#include "gui/app/plasmid_document.h"

namespace orbicle {

DigestView::DigestView(PlasmidDocument& document, QWidget* parent)
    : ReportView(document, std::make_unique<DigestReportPainter>(), parent) {
    rebuild();
}

void DigestView::rebuild() {
    digest().rebuild(document().plasmid(), &loadedEnzymeList());
    ReportView::rebuild();
}

} // namespace orbicle
