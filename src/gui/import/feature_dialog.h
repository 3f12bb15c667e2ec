#pragma once

#include "core/analysis/site_search.h"
#include "core/model/feature.h"

#include <QDialog>
#include <vector>

class QPlainTextEdit;
class QTreeWidget;

namespace orbicle {

class SequenceData;

/// "Select Features": the features of a sequence, one row each with its type, location and
/// description; OK hands copies of the chosen ones (none at all is an answer too) to the
/// list given. Under the list, the protein of the CDS in the current row and whether it
/// matches the record's /translation.
class FeatureDialog : public QDialog {
    Q_OBJECT
  public:
    FeatureDialog(const SequenceData& sequence, std::vector<Feature>& chosen,
                  QWidget* parent = nullptr, Topology topology = Topology::Circular);

    void accept() override;

    QTreeWidget* grid() const { return grid_; }
    QPlainTextEdit* translation() const { return translation_; }

    /// The texts of a feature's row: type, location and description.
    static QStringList rowTexts(const Feature& feature);

  private:
    /// Shows the protein of the feature in a row, when it is a CDS.
    void showTranslationOf(int row);

    const SequenceData& sequence_;
    std::vector<Feature>& chosen_;
    Topology topology_;
    QTreeWidget* grid_;
    QPlainTextEdit* translation_;
};

} // namespace orbicle
