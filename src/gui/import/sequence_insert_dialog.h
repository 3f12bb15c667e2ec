#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QRadioButton;

namespace orbicle {

class RangeEdit;

/// "Insert Sequence": insert at a position, or replace a region, by a given number of bases.
/// From and to take numbers within the region given; Length is fixed when a length is given
/// (the bases come from a file), else it takes 1 up to what keeps the plasmid at 60000 bases.
class SequenceInsertDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr std::int32_t kMaxBases = 60000;

    struct Result {
        std::int32_t from = 0;
        std::int32_t to = 0;
        bool insert = true;
        std::int32_t length = 0;
    };

    /// `length` 0 lets the user choose the number of bases.
    SequenceInsertDialog(std::int32_t from, std::int32_t to, std::int32_t length,
                         QWidget* parent = nullptr);

    /// The choices; meaningful after the dialog was confirmed.
    Result choices() const { return result_; }
    void accept() override;

    QRadioButton* insertButton() const { return insert_; }
    QRadioButton* replaceButton() const { return replace_; }
    RangeEdit* fromEdit() const { return from_; }
    RangeEdit* toEdit() const { return to_; }
    RangeEdit* lengthEdit() const { return length_; }
    QLabel* fromLabel() const { return fromLabel_; }
    QLabel* toLabel() const { return toLabel_; }

  private:
    void showInsertMode();
    void showReplaceMode();

    QRadioButton* insert_;
    QRadioButton* replace_;
    QLabel* fromLabel_;
    QLabel* toLabel_;
    RangeEdit* from_;
    RangeEdit* to_;
    RangeEdit* length_;
    Result result_;
};

} // namespace orbicle
