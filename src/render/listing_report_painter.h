#pragma once

#include "core/analysis/sequence_listing_layout.h"
#include "render/report_painter.h"

#include <algorithm>

namespace orbicle {

class EnzymeList;
class PlasmidManager;

/// The sequence listing report: the double strand in numbered blocks of 50 bases, with the
/// residues of the coding sequences under their codons, arc colours and the markers' cuts.
class ListingReportPainter : public ReportPainter {
  public:
    /// The label lines, both strands, the residues' line when there are residues to show and
    /// the label lines under them; every block gets as many label lines as the most crowded.
    int linesPerItem() const override {
        return layout_.labelLinesAbove() + 2 + (layout_.showsResidues() ? 1 : 0) +
               layout_.labelLinesBelow();
    }
    int headerLines() const override { return 4; }
    int itemCount() const override { return layout_.blockCount(); }
    QString reportTitle() const override { return QStringLiteral("Sequence Listing"); }

    /// Takes the blocks of the plasmid as it is now; the enzyme list (may be null) gives the
    /// sites' bottom-strand cuts.
    void rebuild(const PlasmidManager& plasmid, const EnzymeList* enzymes);

    const SequenceListingLayout& layout() const { return layout_; }
    /// The cell width: the regular character width enlarged by a third.
    int cellWidth() const { return cellWidth_; }

    void setupFonts(const QPaintDevice& device) override;
    void paintItem(QPainter& painter, QPoint origin, int index) override;

  private:
    SequenceListingLayout layout_;
    int cellWidth_ = 1;
    int halfGap_ = 0;
};

} // namespace orbicle
