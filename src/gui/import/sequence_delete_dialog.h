#pragma once

#include <QDialog>
#include <cstdint>

namespace orbicle {

class RangeEdit;

/// "Delete Sequence": the first and last base of the region to delete, each within the
/// region given. The fields start empty, so that confirming at once deletes nothing.
class SequenceDeleteDialog : public QDialog {
    Q_OBJECT
  public:
    SequenceDeleteDialog(std::int32_t first, std::int32_t last, QWidget* parent = nullptr);
    /// Shows another region inside the allowed one in the two fields.
    void setRegion(std::int32_t from, std::int32_t to);

    std::int32_t from() const { return chosenFrom_; }
    std::int32_t to() const { return chosenTo_; }
    void accept() override;

    RangeEdit* fromEdit() const { return from_; }
    RangeEdit* toEdit() const { return to_; }

  private:
    RangeEdit* from_;
    RangeEdit* to_;
    std::int32_t chosenFrom_ = 0;
    std::int32_t chosenTo_ = 0;
};

} // namespace orbicle
