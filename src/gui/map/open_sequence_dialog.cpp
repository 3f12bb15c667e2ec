/*
 * Asks for the base pair at which a circular plasmid is opened. The field allows 0 to length - 1,
 * starts at 0 and is focused with its text selected. accept stores the number only after the range
 * check passes, so basePair() holds a checked value once exec returns Accepted. Help opens the
 * Open Sequence help topic.
 */
#include "gui/map/open_sequence_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/controls/number_edit.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orbicle {

OpenSequenceDialog::OpenSequenceDialog(std::int32_t length, QWidget* parent)
    : QDialog(parent), basePair_(new NumberEdit(0, long(length) - 1, this)) {
    setWindowTitle(QStringLiteral("Open Sequence"));
    basePair_->setNumber(0);

    auto* prompt = new QLabel(QStringLiteral("&Open sequence at base pair:"), this);
    prompt->setBuddy(basePair_);
    auto* row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(basePair_);

    auto* note = new QLabel(
        QStringLiteral("Base pairs will be renumbered. Some arc objects may be fragmented."), this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OpenSequenceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmOpenSequence); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(buttons);
    basePair_->setFocus();
    basePair_->selectAll();
}

void OpenSequenceDialog::accept() {
    // A failed check keeps the dialog open and leaves chosen_ unchanged.
    if (!basePair_->checkRange())
        return;
    long value = 0;
    basePair_->number(value);
    chosen_ = std::int32_t(value);
    QDialog::accept();
}

} // namespace orbicle
