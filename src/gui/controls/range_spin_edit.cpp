/*
 * Puts a double spin box and a unit label into one widget. The number of decimals depends on
 * whether the step is whole, and the last value set is remembered so that later edits can be
 * detected.
 */
#include "gui/controls/range_spin_edit.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace orbicle {

RangeSpinEdit::RangeSpinEdit(double minimum, double maximum, double step, const QString& unit,
                             QWidget* parent)
    : QWidget(parent), spin_(new QDoubleSpinBox(this)), unit_(new QLabel(unit, this)) {
    // A step of 0.5 gives one decimal; a step of 2 gives none.
    spin_->setDecimals(std::floor(step) == step ? 0 : 1);
    spin_->setRange(minimum, maximum);
    spin_->setSingleStep(step);
    spin_->setAccelerated(false);
    spin_->setKeyboardTracking(false);
    spin_->setAlignment(Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spin_, 1);
    layout->addWidget(unit_);
    setFocusProxy(spin_);
    // Records the spin box's starting value so that isUnchanged holds until the user edits.
    initial_ = spin_->value();
}

int RangeSpinEdit::decimals() const {
    return spin_->decimals();
}

double RangeSpinEdit::value() const {
    return spin_->value();
}

void RangeSpinEdit::setValue(double value) {
    spin_->setValue(value);
    initial_ = spin_->value();
}

long RangeSpinEdit::shownUnits() const {
    // Rounds rather than truncates, so a shown 12.3 with one decimal always gives 123 even though
    // 12.3 * 10 is not exact in binary.
    return std::lround(spin_->value() * (decimals() == 0 ? 1 : 10));
}

bool RangeSpinEdit::isUnchanged() const {
    return spin_->value() == initial_;
}

} // namespace orbicle
