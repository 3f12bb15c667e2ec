/*
 * The Insert Sequence dialog. A pair of radio buttons switches between inserting at one position
 * and replacing a region; only replacing enables the To field. A Length field is locked when the
 * caller supplies the length. accept() range-checks the enabled fields, then packs the mode and
 * all three numbers into result_. This includes the To value still shown while inserting.
 */
#include "gui/import/sequence_insert_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/import/range_edit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbicle {

// With no given length, Length's upper bound keeps the plasmid within kMaxBases. For to 5000,
// Length may be 1 to 55000. A given length is its own upper bound.
SequenceInsertDialog::SequenceInsertDialog(std::int32_t from, std::int32_t to, std::int32_t length,
                                           QWidget* parent)
    : QDialog(parent), insert_(new QRadioButton(QStringLiteral("&Insert"), this)),
      replace_(new QRadioButton(QStringLiteral("&Replace"), this)), fromLabel_(new QLabel(this)),
      toLabel_(new QLabel(this)), from_(new RangeEdit(from, to, this)),
      to_(new RangeEdit(from, to, this)),
      length_(new RangeEdit(1, length > 0 ? length : std::int64_t(kMaxBases) - to, this)) {
    setWindowTitle(QStringLiteral("Insert Sequence"));
    insert_->setObjectName(QStringLiteral("1101"));
    replace_->setObjectName(QStringLiteral("1102"));
    from_->setObjectName(QStringLiteral("812"));
    to_->setObjectName(QStringLiteral("813"));
    length_->setObjectName(QStringLiteral("814"));
    fromLabel_->setObjectName(QStringLiteral("102"));
    toLabel_->setObjectName(QStringLiteral("104"));

    auto* action = new QGroupBox(QStringLiteral("&Action"), this);
    auto* actionLayout = new QVBoxLayout(action);
    actionLayout->addWidget(insert_);
    actionLayout->addWidget(replace_);

    auto* lengthLabel = new QLabel(QStringLiteral("Length:"), this);
    lengthLabel->setBuddy(length_);
    fromLabel_->setBuddy(from_);
    toLabel_->setBuddy(to_);
    auto* edits = new QGridLayout;
    edits->addWidget(fromLabel_, 0, 0);
    edits->addWidget(from_, 0, 1);
    edits->addWidget(toLabel_, 0, 2);
    edits->addWidget(to_, 0, 3);
    edits->addWidget(lengthLabel, 1, 0);
    edits->addWidget(length_, 1, 1);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SequenceInsertDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmBlankSegment); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(action);
    layout->addLayout(edits);
    layout->addWidget(buttons);

    from_->setValue(from);
    to_->setValue(to);
    // A length of 0 is shown as 0, which fails the range 1 and up. The user must therefore type a
    // length before OK succeeds.
    length_->setValue(length);
    // A given length stays disabled, so accept() never range-checks it.
    length_->setEnabled(length <= 0);
    insert_->setChecked(true);
    // setChecked does not emit clicked, so the insert labels and enabled states are applied
    // directly here.
    showInsertMode();
    connect(insert_, &QRadioButton::clicked, this, &SequenceInsertDialog::showInsertMode);
    connect(replace_, &QRadioButton::clicked, this, &SequenceInsertDialog::showReplaceMode);
}

void SequenceInsertDialog::showInsertMode() {
    from_->setEnabled(true);
    to_->setEnabled(false);
    toLabel_->clear();
    fromLabel_->setText(QStringLiteral("At:"));
}

void SequenceInsertDialog::showReplaceMode() {
    from_->setEnabled(true);
    to_->setEnabled(true);
    fromLabel_->setText(QStringLiteral("From:"));
    toLabel_->setText(QStringLiteral("to:"));
}

void SequenceInsertDialog::accept() {
    // checkRange passes disabled fields without looking, so in insert mode only From, and Length
    // when editable, are checked.
    for (RangeEdit* edit : {from_, to_, length_})
        if (!edit->checkRange(this))
            return;
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t length = 0;
    from_->value(from);
    to_->value(to);
    length_->value(length);
    result_ = {std::int32_t(from), std::int32_t(to), insert_->isChecked(), std::int32_t(length)};
    QDialog::accept();
}

} // namespace orbicle
