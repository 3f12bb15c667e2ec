#pragma once

#include <QDialog>
#include <cstdint>

namespace orbicle {

class TNumberEdit;

/// "Open Sequence": the base pair that becomes the first base when a circular plasmid is
/// opened, 0 .. length - 1.
class TOpenSequenceDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TOpenSequenceDlg(std::int32_t length, QWidget* parent = nullptr);

    /// The base pair chosen; valid after the dialog was accepted.
    std::int32_t basePair() const { return chosen_; }
    /// Checks the number; shows the range message and keeps the dialog open when wrong.
    void accept() override;

    TNumberEdit* basePairEdit() const { return basePair_; }

  private:
    TNumberEdit* basePair_;
    std::int32_t chosen_ = 0;
};

} // namespace orbicle
