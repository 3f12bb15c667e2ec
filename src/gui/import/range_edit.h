#pragma once

#include <QLineEdit>
#include <cstdint>

namespace orbicle {

/// An edit for a whole number of at most ten characters within a range. Typing is limited to
/// digits (and a leading minus); the range is checked when the dialog is confirmed.
class RangeEdit : public QLineEdit {
    Q_OBJECT
  public:
    RangeEdit(std::int64_t minimum, std::int64_t maximum, QWidget* parent = nullptr);

    void setValue(std::int64_t value);
    /// The number shown; nothing when the text is not a number.
    bool value(std::int64_t& result) const;
    std::int64_t minimum() const { return minimum_; }
    std::int64_t maximum() const { return maximum_; }

    /// True when the edit is disabled or holds a number within its range. Otherwise shows
    /// "Value is not in the range ..." over `dialog`, puts the focus here and returns false.
    bool checkRange(QWidget* dialog);

  private:
    std::int64_t minimum_;
    std::int64_t maximum_;
};

} // namespace orbicle
