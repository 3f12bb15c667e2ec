#pragma once

#include "core/analysis/digest_fragment.h"
#include "gui/analysis/plas_repo_view.h"

#include <string>
#include <vector>

namespace orbicle {

/// The digest listing: one line per fragment cut at the site markers on the map, with its
/// size, extent and end enzymes, and both strands drawn at its two ends.
class TPlasDigestView : public TPlasRepoView {
    Q_OBJECT
  public:
    explicit TPlasDigestView(PlasmidDocument& document, QWidget* parent = nullptr);

    int linesPerItem() const override { return 3; }
    int headerLines() const override { return 4; }
    int itemCount() const override { return int(fragments_.size()); }
    QString viewName() const override { return QStringLiteral("Digest View"); }
    void rebuild() override;

    const std::vector<DigestFragment>& fragments() const { return fragments_; }
    /// The cut-mark offset: a quarter of the unwidened bold character width.
    int cutOffset() const { return cutOffset_; }

  protected:
    void setupFonts(const QPaintDevice& device) override;
    void printHeader(QPainter& painter) override;
    void paintItem(QPainter& painter, QPoint origin, int index) override;

  private:
    std::vector<DigestFragment> fragments_;
    std::string bases_;
    int cutOffset_ = 1;
};

} // namespace orbicle
