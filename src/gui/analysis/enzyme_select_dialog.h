#pragma once

#include "core/analysis/enzyme_selection.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace orbicle {

struct Enzyme;
class EnzymeList;
class SequenceData;

/// "Select Restriction Enzyme": the enzymes of the list with their number of sites in the
/// sequence, filtered by how often they cut. OK hands the chosen enzymes to the list given, in
/// the order their sites are labelled.
class TEnzymeDlg : public QDialog {
    Q_OBJECT
  public:
    TEnzymeDlg(const EnzymeList& enzymes, const SequenceData& sequence,
               std::vector<std::int32_t>& chosen, QWidget* parent = nullptr);

    void accept() override;

    QTreeWidget* grid() const { return grid_; }
    QRadioButton* singleCutters() const { return single_; }
    QRadioButton* allCutters() const { return allCutters_; }
    QRadioButton* allEnzymes() const { return allEnzymes_; }
    QRadioButton* cutsRange() const { return range_; }
    QLineEdit* fromEdit() const { return from_; }
    QLineEdit* toEdit() const { return to_; }
    QLabel* foundText() const { return found_; }
    /// The enzyme index of each row.
    const std::vector<std::int32_t>& rowEnzymes() const { return rowEnzymes_; }

    /// The texts of an enzyme's row: name, number of cuts and pattern with the cut marker.
    static QStringList rowTexts(const Enzyme& enzyme, std::int32_t cuts);

  private:
    void fill(CutBounds bounds);
    void chooseFixed(CutFilter filter);
    void chooseRange();
    void refillFromFields();
    std::int32_t cutsOf(std::size_t enzymeIndex) const;

    const EnzymeList& enzymes_;
    const SequenceData& sequence_;
    std::vector<std::int32_t>& chosen_;
    std::vector<std::int32_t> rowEnzymes_;
    QTreeWidget* grid_;
    QRadioButton* single_;
    QRadioButton* allCutters_;
    QRadioButton* allEnzymes_;
    QRadioButton* range_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLabel* found_;
};

} // namespace orbicle
