#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace orbicle {

/// "Find Motif": a pattern of IUPAC nucleotide codes, searched on both strands, and how many of
/// its letters may fail to match.
class MotifFindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit MotifFindDialog(QWidget* parent = nullptr);

    /// The pattern in upper case.
    QString pattern() const;
    int mismatches() const;
    QLineEdit* patternEdit() const { return pattern_; }
    QSpinBox* mismatchBox() const { return mismatches_; }

  private:
    QLineEdit* pattern_;
    QSpinBox* mismatches_;
};

} // namespace orbicle
