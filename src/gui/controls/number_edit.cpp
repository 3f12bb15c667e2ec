/*
 * Provides a line edit that accepts only an optional minus sign followed by digits. It parses the
 * text as a number and checks it against a settable range. When the dialog is confirmed and the
 * value is out of range, it warns through the shared prompt service.
 */
#include "gui/controls/number_edit.h"

#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <QRegularExpressionValidator>

namespace orbicle {

NumberEdit::NumberEdit(long minimum, long maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    setMaxLength(11);
}

void NumberEdit::setRange(long minimum, long maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void NumberEdit::setNumber(long value) {
    setText(QString::number(value));
}

bool NumberEdit::number(long& value) const {
    bool ok = false;
    // Empty text, a lone minus sign or a number too large for qlonglong fails the parse and counts
    // as out of range.
    const qlonglong typed = text().trimmed().toLongLong(&ok);
    if (!ok || typed < minimum_ || typed > maximum_)
        return false;
    value = long(typed);
    return true;
}

QString NumberEdit::rangeMessage() const {
    return QStringLiteral("Value is not in the range %1 to %2.").arg(minimum_).arg(maximum_);
}

bool NumberEdit::checkRange() {
    long value = 0;
    // A disabled field always passes, whatever it holds.
    if (!isEnabled() || number(value))
        return true;
    UserPrompts::current().message(window(), rangeMessage(), QString::fromLatin1(kAppCaption),
                                   UserPrompts::Icon::Warning);
    setFocus();
    selectAll();
    return false;
}

} // namespace orbicle
