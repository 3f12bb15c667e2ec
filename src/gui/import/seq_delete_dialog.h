#pragma once

#include <QDialog>
#include <cstdint>

namespace orbicle {

class TRangeEdit;

/// "Delete Sequence": the first and last base of the region to delete, each within the
/// region given.
class TSeqDeleteDlg : public QDialog {
    Q_OBJECT
  public:
    TSeqDeleteDlg(std::int32_t from, std::int32_t to, QWidget* parent = nullptr);
    /// Shows another region inside the allowed one in the two fields.
    void setRegion(std::int32_t from, std::int32_t to);

    std::int32_t from() const { return chosenFrom_; }
    std::int32_t to() const { return chosenTo_; }
    void accept() override;

    TRangeEdit* fromEdit() const { return from_; }
    TRangeEdit* toEdit() const { return to_; }

  private:
    TRangeEdit* from_;
    TRangeEdit* to_;
    std::int32_t chosenFrom_ = 0;
    std::int32_t chosenTo_ = 0;
};

} // namespace orbicle
