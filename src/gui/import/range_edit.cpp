/*
 * A line edit for whole numbers that are bounded by a range. The validator only limits which
 * characters can be typed. value() parses the trimmed text, and checkRange() applies the bounds
 * when a dialog is confirmed, warning the user and selecting the field when the number is outside
 * them.
 */
#include "gui/import/range_edit.h"

#include "core/model/string_format.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace orbicle {

RangeEdit::RangeEdit(std::int64_t minimum, std::int64_t maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum) {
    setMaxLength(10);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
}

void RangeEdit::setValue(std::int64_t value) {
    setText(QString::number(value));
}

bool RangeEdit::value(std::int64_t& result) const {
    bool numeric = false;
    // An empty field or a lone minus sign fails to parse and leaves result as it was.
    const qlonglong number = text().trimmed().toLongLong(&numeric);
    if (numeric)
        result = number;
    return numeric;
}

bool RangeEdit::checkRange(QWidget* dialog) {
    // A disabled field is never checked, so a dialog can keep a fixed or unused number in it.
    if (!isEnabled())
        return true;
    std::int64_t number = 0;
    if (value(number) && number >= minimum_ && number <= maximum_)
        return true;
    UserPrompts::current().message(
        dialog,
        QString::fromStdString(
            formatString("Value is not in the range %ld to %ld.", long(minimum_), long(maximum_))),
        QString::fromLatin1(kAppCaption), UserPrompts::Icon::Warning);
    setFocus();
    selectAll();
    return false;
}

} // namespace orbicle
