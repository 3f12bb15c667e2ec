#pragma once

#include "core/model/feature.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

namespace orbicle {

class SequenceData;

/// "Select Features": the features of a sequence, one row each with its type, location and
/// description; OK hands copies of the chosen ones (none at all is an answer too) to the
/// list given.
class FeatureDialog : public QDialog {
    Q_OBJECT
  public:
    FeatureDialog(const SequenceData& sequence, std::vector<Feature>& chosen,
                  QWidget* parent = nullptr);

    void accept() override;

    QTreeWidget* grid() const { return grid_; }

    /// The texts of a feature's row: type, location and description.
    static QStringList rowTexts(const Feature& feature);

  private:
    const SequenceData& sequence_;
    std::vector<Feature>& chosen_;
    QTreeWidget* grid_;
};

} // namespace orbicle
