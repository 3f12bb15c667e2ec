/*
 * The Create New Plasmid dialog and its entry point ask(). ask() either calls a replacement asker
 * or runs the dialog modally, and it returns the answers only when the dialog is accepted.
 * accept() is overridden so OK checks the base-pair text against kMinBasePairs and kMaxBasePairs.
 * On a bad value it warns, selects the field and keeps the dialog open. answers() reads the title,
 * the base pairs and the Linear choice.
 */
#include "gui/app/new_plasmid_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbicle {

namespace {

// When set, ask() returns the asker's answer and builds no dialog.
NewPlasmidDialog::Asker asker = nullptr;

} // namespace

NewPlasmidDialog::NewPlasmidDialog(QWidget* parent)
    : QDialog(parent), title_(new QLineEdit(this)), basePairs_(new QLineEdit(this)),
      circular_(new QRadioButton(QStringLiteral("&Circular"), this)),
      linear_(new QRadioButton(QStringLiteral("&Linear"), this)) {
    setWindowTitle(QStringLiteral("Create New Plasmid"));
    title_->setMaxLength(kMaxTitle);
    // At most ten characters; the range itself is checked in accept().
    basePairs_->setMaxLength(10);
    circular_->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Title"), title_);
    form->addRow(QStringLiteral("&Base Pairs"), basePairs_);
    auto* type = new QGroupBox(QStringLiteral("T&ype"), this);
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(circular_);
    typeLayout->addWidget(linear_);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewPlasmidDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmBlankSegment); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(type);
    layout->addWidget(buttons);
}

void NewPlasmidDialog::setAsker(Asker replacement) {
    asker = replacement;
}

std::optional<NewPlasmidDialog::Result> NewPlasmidDialog::ask(QWidget* parent) {
    if (asker != nullptr)
        return asker(parent);
    NewPlasmidDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answers();
}

NewPlasmidDialog::Result NewPlasmidDialog::answers() const {
    // After an accepted dialog the text holds a checked value; text that is not a number would
    // give 0 here.
    return {title_->text(), basePairs_->text().trimmed().toInt(), linear_->isChecked()};
}

void NewPlasmidDialog::accept() {
    bool numeric = false;
    // Parsed as a 64-bit number, so a ten-digit entry is still compared with the range instead of
    // failing as an int. Empty or non-numeric text leaves numeric false.
    const qlonglong value = basePairs_->text().trimmed().toLongLong(&numeric);
    // For example, " 500 " passes after trimming, while "19", "60001" and "abc" show the warning.
    if (!numeric || value < kMinBasePairs || value > kMaxBasePairs) {
        UserPrompts::current().message(this,
                                       QStringLiteral("Value is not in the range %1 to %2.")
                                           .arg(kMinBasePairs)
                                           .arg(kMaxBasePairs),
                                       QString::fromLatin1(kAppCaption),
                                       UserPrompts::Icon::Warning);
        basePairs_->setFocus();
        basePairs_->selectAll();
        return;
    }
    QDialog::accept();
}

} // namespace orbicle
