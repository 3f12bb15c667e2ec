#pragma once

#include "core/analysis/sequence_listing_layout.h"
#include "gui/analysis/report_view.h"
#include "render/listing_report_painter.h"

namespace orbicle {

/// The read-only double-strand listing of the sequence in numbered blocks of 50 bases, with
/// arc colours and the markers' cuts.
class SequenceListingView : public ReportView {
    Q_OBJECT
  public:
    explicit SequenceListingView(PlasmidDocument& document, QWidget* parent = nullptr);

    QString viewName() const override { return QStringLiteral("Sequence View"); }
    void rebuild() override;
    int horizontalUnit() const override { return std::max(1, cellWidth()); }

    const SequenceListingLayout& layout() const { return listing().layout(); }
    /// The cell width: the regular character width enlarged by a third.
    int cellWidth() const { return listing().cellWidth(); }

  private:
    ListingReportPainter& listing() const { return static_cast<ListingReportPainter&>(report()); }
};

} // namespace orbicle
