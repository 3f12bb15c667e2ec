#pragma once

#include <QLineEdit>

namespace orbicle {

/// A whole-number field with a range. The range is checked when the dialog is confirmed:
/// `checkRange` shows "Value is not in the range %ld to %ld." and keeps the focus here.
class NumberEdit : public QLineEdit {
    Q_OBJECT
  public:
    NumberEdit(long minimum, long maximum, QWidget* parent = nullptr);

    void setRange(long minimum, long maximum);
    long minimum() const { return minimum_; }
    long maximum() const { return maximum_; }
    void setNumber(long value);
    /// The number typed, when it is a number within the range.
    bool number(long& value) const;
    /// Whether the field holds a number in range; otherwise shows the range message.
    bool checkRange();
    QString rangeMessage() const;

  private:
    long minimum_;
    long maximum_;
};

} // namespace orbicle
