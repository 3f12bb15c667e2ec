#pragma once

#include "core/analysis/enzyme_names.h"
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
/// sequence, filtered by how often they cut. An enzyme is a name: entries that share one
/// (the two strands of an asymmetric site) are one row whose count is the sum of theirs. OK
/// hands the entries of the chosen enzymes to the list given, in the order their sites are
/// labelled.
class EnzymeSelectDialog : public QDialog {
    Q_OBJECT
  public:
    EnzymeSelectDialog(const EnzymeList& enzymes, const SequenceData& sequence,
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
    /// The first entry of each row's enzyme.
    const std::vector<std::int32_t>& rowEnzymes() const { return rowEnzymes_; }

    /// The texts of an enzyme's row: name, number of cuts and patterns with the cut marker.
    static QStringList rowTexts(const std::string& name, std::int32_t cuts,
                                const std::string& patterns);

  private:
    void fill(CutBounds bounds);
    void chooseFixed(CutFilter filter);
    void chooseRange();
    void refillFromFields();
    const EnzymeList& enzymes_;
    const EnzymeNames names_;
    const std::vector<std::int32_t> cutsPerName_;
    std::vector<std::int32_t>& chosen_;
    std::vector<std::int32_t> rowNames_;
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
