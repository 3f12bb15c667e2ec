/*
 * Turns a wrapping spin box into a read-only picker over a fixed list of texts. The integer value
 * indexes the list, and a text maps back to its index.
 */
#include "gui/controls/list_spin_edit.h"

#include <QLineEdit>

namespace orbicle {

ListSpinEdit::ListSpinEdit(QStringList items, QWidget* parent)
    : QSpinBox(parent), items_(std::move(items)) {
    // An empty list still gets the range 0 to 0, where textFromValue yields an empty string.
    setRange(0, std::max<int>(0, int(items_.size()) - 1));
    setWrapping(true);
    lineEdit()->setReadOnly(true);
    // The base class showed the first value before this class could name it.
    lineEdit()->setText(textFromValue(value()));
}

QString ListSpinEdit::textFromValue(int value) const {
    return value >= 0 && value < items_.size() ? items_[value] : QString();
}

int ListSpinEdit::valueFromText(const QString& text) const {
    const auto found = items_.indexOf(text);
    return found >= 0 ? int(found) : value();
}

QValidator::State ListSpinEdit::validate(QString& text, int&) const {
    return items_.contains(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

} // namespace orbicle
