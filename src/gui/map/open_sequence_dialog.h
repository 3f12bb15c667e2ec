#pragma once

#include <QDialog>
#include <cstdint>

namespace orbicle {

class NumberEdit;

/// "Open Sequence": the base pair that becomes the first base when a circular plasmid is
/// opened, 0 .. length - 1.
class OpenSequenceDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OpenSequenceDialog(std::int32_t length, QWidget* parent = nullptr);

    /// The base pair chosen; valid after the dialog was accepted.
    std::int32_t basePair() const { return chosen_; }
    /// Checks the number; shows the range message and keeps the dialog open when wrong.
    void accept() override;

    NumberEdit* basePairEdit() const { return basePair_; }

  private:
    NumberEdit* basePair_;
    std::int32_t chosen_ = 0;
};

} // namespace orbicle
