#pragma once

#include "core/cloning/gel_layout.h"

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;

namespace orbicle {

/// A gel picture of one digest: its fragments in a lane beside a ladder the user picks (1 kb
/// or 100 bp), laid out for the panel's size.
class GelPanel : public QWidget {
    Q_OBJECT
  public:
    explicit GelPanel(QWidget* parent = nullptr);

    /// The fragments to run, by size in base pairs, and the lane's title.
    void setFragments(std::vector<std::int32_t> sizes, const std::string& title);
    /// The gel as the panel draws it now.
    GelLayout layout() const;
    QComboBox* ladderBox() const { return ladder_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect gelArea() const;

    QComboBox* ladder_;
    GelSample sample_;
};

} // namespace orbicle
