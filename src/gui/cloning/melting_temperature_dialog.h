#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace orbicle {

struct MeltingConditions;

/// "Melting Temperature": a primer's melting temperature, GC content, length and warnings of
/// hairpins and self-dimers, worked out as the primer or the conditions change.
class MeltingTemperatureDialog : public QDialog {
    Q_OBJECT
  public:
    explicit MeltingTemperatureDialog(QWidget* parent = nullptr);

    QLineEdit* primerEdit() const { return primer_; }
    QDoubleSpinBox* sodiumBox() const { return sodium_; }
    QDoubleSpinBox* magnesiumBox() const { return magnesium_; }
    QDoubleSpinBox* dntpBox() const { return dntp_; }
    QDoubleSpinBox* primerConcentrationBox() const { return primerConcentration_; }
    QLabel* tmLabel() const { return tm_; }
    QLabel* gcLabel() const { return gc_; }
    QLabel* lengthLabel() const { return length_; }
    QLabel* warningsLabel() const { return warnings_; }

  private:
    QDoubleSpinBox* amountBox(const QString& name, double maximum, const QString& unit);
    void restoreDefaults();
    void recompute();

    QLineEdit* primer_;
    QDoubleSpinBox* sodium_;
    QDoubleSpinBox* magnesium_;
    QDoubleSpinBox* dntp_;
    QDoubleSpinBox* primerConcentration_;
    QLabel* tm_;
    QLabel* gc_;
    QLabel* length_;
    QLabel* warnings_;
};

} // namespace orbicle
