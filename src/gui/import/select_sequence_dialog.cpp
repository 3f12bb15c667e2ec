/*
 * A modal chooser for one entry of a sequence file that holds several. The names are listed in the
 * order given, so a row number maps straight back to an entry. accept() is reached from OK or a
 * double-click, and it stores that row in choice_ only when a row is selected and lies within the
 * name count.
 */
#include "gui/import/select_sequence_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/app/user_prompts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace orbicle {

SelectSequenceDialog::SelectSequenceDialog(const std::vector<std::string>& names, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), nameCount_(int(names.size())) {
    setWindowTitle(QStringLiteral("Select Sequence"));
    list_->setObjectName(QStringLiteral("101"));
    // With sorting off, list rows keep the order of names, and the caller can turn a row back into
    // an entry number.
    list_->setSortingEnabled(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& name : names)
        list_->addItem(QString::fromStdString(name));
    // The double-click also selects the item, so accept() finds it selected and closes at once.
    connect(list_, &QListWidget::itemDoubleClicked, this, &SelectSequenceDialog::accept);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SelectSequenceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmInsertSequenceFile); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("The file you've selected contains more than one sequence.\nChoose one:"),
        this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void SelectSequenceDialog::accept() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        UserPrompts::current().message(this, QStringLiteral("No sequence is selected."),
                                       QStringLiteral("Notice!"), UserPrompts::Icon::Warning);
        return;
    }
    const int row = list_->row(selected.front());
    // The row is checked against the name count, so choice_ never holds a row that has no name.
    if (row < 0 || row >= nameCount_) {
        UserPrompts::current().message(this, QStringLiteral("An invalid choice is selected."),
                                       QStringLiteral("Notice!"), UserPrompts::Icon::Warning);
        return;
    }
    // choice_ stays -1 until this line runs, and it runs only when the dialog is confirmed.
    choice_ = row;
    QDialog::accept();
}

} // namespace orbicle
