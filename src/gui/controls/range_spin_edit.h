#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;

namespace orbicle {

/// A number between a minimum and a maximum, changed by a step with the arrows (held keys and
/// buttons repeat), shown with one decimal (none when the step is whole) and followed by a
/// unit text.
class RangeSpinEdit : public QWidget {
    Q_OBJECT
  public:
    RangeSpinEdit(double minimum, double maximum, double step, const QString& unit,
                  QWidget* parent = nullptr);

    /// The value as shown (rounded to the shown decimals and kept in the range).
    double value() const;
    void setValue(double value);
    /// The shown value in tenths (or units for whole steps), exact for the conversions.
    long shownUnits() const;
    /// Whether the shown value is still the one last set.
    bool isUnchanged() const;
    int decimals() const;

    QDoubleSpinBox* spinBox() const { return spin_; }
    QLabel* unitLabel() const { return unit_; }

  private:
    QDoubleSpinBox* spin_;
    QLabel* unit_;
    double initial_ = 0;
};

} // namespace orbicle
