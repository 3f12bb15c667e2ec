#pragma once

#include "core/analysis/digest_fragment.h"
#include "render/report_painter.h"

#include <string>
#include <vector>

namespace orbicle {

class EnzymeList;
class PlasmidManager;

/// The digest report: one line per fragment cut at the site markers on the map, with its
/// size, extent and end enzymes, and both strands drawn at its two ends.
class DigestReportPainter : public ReportPainter {
  public:
    int linesPerItem() const override { return 3; }
    int headerLines() const override { return 4; }
    int itemCount() const override { return int(fragments_.size()); }
    QString reportTitle() const override { return QStringLiteral("Restriction Digest"); }

    /// Takes the fragments and bases of the plasmid as it is now; the enzyme list (may be
    /// null) gives the sites' bottom-strand cuts.
    void rebuild(const PlasmidManager& plasmid, const EnzymeList* enzymes);

    const std::vector<DigestFragment>& fragments() const { return fragments_; }
    /// The cut-mark offset: a quarter of the unwidened bold character width.
    int cutOffset() const { return cutOffset_; }

    void setupFonts(const QPaintDevice& device) override;
    void paintItem(QPainter& painter, QPoint origin, int index) override;

  private:
    std::vector<DigestFragment> fragments_;
    std::string bases_;
    int cutOffset_ = 1;
};

} // namespace orbicle
