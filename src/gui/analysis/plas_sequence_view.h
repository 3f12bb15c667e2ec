#pragma once

#include "core/analysis/sequence_listing_layout.h"
#include "gui/analysis/plas_repo_view.h"

namespace orbicle {

/// The read-only double-strand listing of the sequence in numbered blocks of 50 bases, with
/// arc colours and the markers' cuts.
class TPlasSequenceView : public TPlasRepoView {
    Q_OBJECT
  public:
    explicit TPlasSequenceView(PlasmidDocument& document, QWidget* parent = nullptr);

    int linesPerItem() const override { return 4; }
    int headerLines() const override { return 4; }
    int itemCount() const override { return layout_.blockCount(); }
    QString viewName() const override { return QStringLiteral("Sequence View"); }
    void rebuild() override;
    int horizontalUnit() const override { return std::max(1, cellWidth_); }

    const SequenceListingLayout& layout() const { return layout_; }
    /// The cell width: the regular character width enlarged by a third.
    int cellWidth() const { return cellWidth_; }

  protected:
    void setupFonts(const QPaintDevice& device) override;
    void printHeader(QPainter& painter) override;
    void paintItem(QPainter& painter, QPoint origin, int index) override;

  private:
    SequenceListingLayout layout_;
    int cellWidth_ = 1;
    int halfGap_ = 0;
};

} // namespace orbicle
