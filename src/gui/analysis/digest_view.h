#pragma once

#include "core/analysis/digest_fragment.h"
#include "gui/analysis/report_view.h"
#include "render/digest_report_painter.h"

#include <vector>

namespace orbicle {

class GelPanel;

/// The digest listing: one line per fragment cut at the site markers on the map, with its
/// size, extent and end enzymes, and both strands drawn at its two ends; beside it, the
/// fragments run on a gel.
class DigestView : public ReportView {
    Q_OBJECT
  public:
    explicit DigestView(PlasmidDocument& document, QWidget* parent = nullptr);

    QString viewName() const override { return QStringLiteral("Digest View"); }
    void rebuild() override;

    const std::vector<DigestFragment>& fragments() const { return digest().fragments(); }
    /// The cut-mark offset: a quarter of the unwidened bold character width.
    int cutOffset() const { return digest().cutOffset(); }
    GelPanel* gelPanel() const { return gel_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    DigestReportPainter& digest() const { return static_cast<DigestReportPainter&>(report()); }

    GelPanel* gel_;
};

} // namespace orbicle
