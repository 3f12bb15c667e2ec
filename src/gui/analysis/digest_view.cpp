/*
 * Shows the digest listing with a gel in a fixed-width margin to its right. rebuild recomputes the
 * digest from the document's plasmid and the loaded enzyme list, passes the fragment sizes and the
 * document title to the gel, then lets ReportView rebuild the listing. resizeEvent keeps the gel
 * in the margin.
 */
#include "gui/analysis/digest_view.h"

#include "gui/analysis/enzyme_list_holder.h"
#include "gui/app/plasmid_document.h"
#include "gui/cloning/gel_panel.h"

#include <QResizeEvent>

namespace orbicle {

namespace {

/// The width of the gel beside the listing, in pixels.
constexpr int kGelWidth = 200;

} // namespace

DigestView::DigestView(PlasmidDocument& document, QWidget* parent)
    : ReportView(document, std::make_unique<DigestReportPainter>(), parent),
      gel_(new GelPanel(this)) {
    gel_->setObjectName(QStringLiteral("gel"));
    // The right margin leaves room for the gel outside the scrolled viewport.
    setViewportMargins(0, 0, kGelWidth, 0);
    rebuild();
}

void DigestView::rebuild() {
    digest().rebuild(document().plasmid(), &loadedEnzymeList());
    if (gel_ != nullptr) {
        std::vector<std::int32_t> sizes;
        for (const DigestFragment& fragment : digest().fragments())
            sizes.push_back(fragment.size);
        gel_->setFragments(std::move(sizes), document().title().toStdString());
    }
    ReportView::rebuild();
}

void DigestView::resizeEvent(QResizeEvent* event) {
    ReportView::resizeEvent(event);
    // The margin beside the listing, inside the scroll bars.
    const QRect listing = viewport()->geometry();
    // listing.right() + 1 is the first pixel past the viewport, where the kGelWidth margin starts;
    // the gel takes the viewport's top and height.
    gel_->setGeometry(listing.right() + 1, listing.top(), kGelWidth, listing.height());
}

} // namespace orbicle
