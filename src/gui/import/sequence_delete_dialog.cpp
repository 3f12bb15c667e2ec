/*
 * The Delete Sequence dialog has two RangeEdits that share the same first and last base, and
 * setRegion() can preset them. accept() copies both values into chosenFrom_ and chosenTo_ only
 * after each passes its range check. The order of the two ends is left to the caller.
 */
#include "gui/import/sequence_delete_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/import/range_edit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orbicle {

// Both edits get the bounds first..last, so each end is checked on its own and never against the
// other.
SequenceDeleteDialog::SequenceDeleteDialog(std::int32_t first, std::int32_t last, QWidget* parent)
    : QDialog(parent), from_(new RangeEdit(first, last, this)),
      to_(new RangeEdit(first, last, this)), chosenFrom_(0), chosenTo_(0) {
    setWindowTitle(QStringLiteral("Delete Sequence"));
    from_->setObjectName(QStringLiteral("812"));
    to_->setObjectName(QStringLiteral("813"));
    auto* fromLabel = new QLabel(QStringLiteral("&From:"), this);
    fromLabel->setBuddy(from_);
    auto* toLabel = new QLabel(QStringLiteral("&to:"), this);
    toLabel->setBuddy(to_);
    auto* edits = new QGridLayout;
    edits->addWidget(fromLabel, 0, 0);
    edits->addWidget(from_, 0, 1);
    edits->addWidget(toLabel, 0, 2);
    edits->addWidget(to_, 0, 3);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SequenceDeleteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmDeleteRegion); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addWidget(buttons);
}

void SequenceDeleteDialog::setRegion(std::int32_t from, std::int32_t to) {
    from_->setValue(from);
    to_->setValue(to);
    chosenFrom_ = from;
    chosenTo_ = to;
}

void SequenceDeleteDialog::accept() {
    // Checking stops at the first field that is out of range, and that field keeps the focus.
    if (!from_->checkRange(this) || !to_->checkRange(this))
        return;
    std::int64_t from = 0;
    std::int64_t to = 0;
    from_->value(from);
    to_->value(to);
    // Narrowing to 32 bits loses nothing, because both values passed a range whose bounds are
    // 32-bit.
    chosenFrom_ = std::int32_t(from);
    chosenTo_ = std::int32_t(to);
    QDialog::accept();
}

} // namespace orbicle
