/*
 * Lets the user edit the enzyme list in place: a grid shows one row per names_ entry, two fields
 * show the selected row, and each command writes straight into enzymes_. After any command that
 * alters the list, refill() rebuilds names_ from enzymes_ and then the grid, so names_ indexes and
 * grid row indexes agree between refills. Save and Find go through core rules (saveEnzymeEntries,
 * findEnzymeByNamePrefix) and then select the affected row again, which fills the fields through
 * showEntry. modified_ becomes true after each successful save, delete or import and is not
 * cleared here.
 */
#include "gui/analysis/enzyme_edit_dialog.h"

#include "gui/controls/grid_list.h"

#include "core/analysis/enzyme_entry_rules.h"
#include "core/analysis/enzyme_list.h"
#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/app/user_prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orbicle {

namespace {

/// Column widths in characters.
constexpr int kNameChars = 10;
constexpr int kPatternChars = 30;

// Auto-default is turned off so that a focused button does not take over the Enter key; that
// leaves Save, made default in the constructor, as the button Enter presses.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

// The argument is a names_ index, which is also the grid row, because refill adds rows in names_
// order; the marker column holds a single space when no entry of the name is user defined.
QStringList EnzymeEditDialog::rowTexts(std::size_t name) const {
    return {names_.userDefined(enzymes_, name) ? QStringLiteral("**") : QStringLiteral(" "),
            QString::fromStdString(names_.name(name)),
            QString::fromStdString(names_.patterns(enzymes_, name))};
}

// The list is held by reference and changed directly, so it must outlive the dialog; names_ is
// built from it here and rebuilt on every refill.
EnzymeEditDialog::EnzymeEditDialog(EnzymeList& enzymes, QWidget* parent)
    : QDialog(parent), enzymes_(enzymes), names_(enzymes), grid_(new QTreeWidget(this)),
      name_(new QLineEdit(this)), pattern_(new QLineEdit(this)),
      find_(button(QStringLiteral("&Find"), "106", this)),
      new_(button(QStringLiteral("&New"), "101", this)),
      save_(button(QStringLiteral("S&ave"), "102", this)),
      delete_(button(QStringLiteral("De&lete"), "104", this)),
      done_(button(QStringLiteral("&Done"), "105", this)),
      import_(button(QStringLiteral("&Import"), "107", this)),
      help_(button(QStringLiteral("&Help"), "9", this)) {
    setWindowTitle(QStringLiteral("Edit Restriction Enzymes"));
    grid_->setObjectName(QStringLiteral("103"));
    // Three columns, 2, 6 and 30 characters wide; single selection keeps selectedRow() to one row.
    setUpGridList(*grid_, {QString(), QStringLiteral("Enzyme"), QStringLiteral("Sequence")},
                  {2, 6, 30}, QAbstractItemView::SingleSelection, 18);

    name_->setObjectName(QStringLiteral("812"));
    name_->setMaxLength(kNameChars);
    pattern_->setObjectName(QStringLiteral("813"));
    pattern_->setMaxLength(kPatternChars);
    // The sequence field is at least half its typing limit wide, counted in 'M' widths: 30
    // characters give room for 15 'M's.
    pattern_->setMinimumWidth(pattern_->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                              kPatternChars / 2);
    // Save is the default button, so Enter in either field saves the entry shown.
    save_->setDefault(true);
    save_->setAutoDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Na&me:"), name_);
    fields->addRow(QStringLiteral("&Sequence:"), pattern_);
    auto* entryButtons = new QHBoxLayout;
    for (QPushButton* each : {find_, new_, save_, delete_})
        entryButtons->addWidget(each);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch(1);
    for (QPushButton* each : {import_, done_, help_})
        closeButtons->addWidget(each);

    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addLayout(entryButtons);
    side->addStretch(1);
    side->addLayout(closeButtons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);

    connect(grid_, &QTreeWidget::itemSelectionChanged, this, &EnzymeEditDialog::onSelectionChanged);
    connect(find_, &QPushButton::clicked, this, &EnzymeEditDialog::onFind);
    connect(new_, &QPushButton::clicked, this, &EnzymeEditDialog::onNew);
    connect(save_, &QPushButton::clicked, this, &EnzymeEditDialog::onSave);
    connect(delete_, &QPushButton::clicked, this, &EnzymeEditDialog::onDelete);
    connect(import_, &QPushButton::clicked, this, &EnzymeEditDialog::onImport);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    connect(help_, &QPushButton::clicked, this, [] { HelpWindow::showContext(kCmEditEnzymes); });

    // The grid is filled before focus goes to the name field; no row is selected yet, so the
    // fields start empty.
    refill();
    name_->setFocus();
}

// Signals are blocked so that clearing the grid does not call onSelectionChanged against rows that
// are being removed, and painting is off while the items are swapped. The selection is lost;
// callers that need it select again by name.
void EnzymeEditDialog::refill() {
    names_ = EnzymeNames(enzymes_);
    const QSignalBlocker blocker(grid_);
    grid_->setUpdatesEnabled(false);
    grid_->clear();
    QList<QTreeWidgetItem*> rows;
    for (std::size_t n = 0; n < names_.count(); ++n)
        rows.append(new QTreeWidgetItem(rowTexts(n)));
    grid_->addTopLevelItems(rows);
    grid_->setUpdatesEnabled(true);
}

// Maps the first selected item to its names_ index; gives nothing when no row is selected or the
// index is negative or past the end of names_.
std::optional<std::size_t> EnzymeEditDialog::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = grid_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = grid_->indexOfTopLevelItem(selected.front());
    if (row < 0 || std::size_t(row) >= names_.count())
        return std::nullopt;
    return std::size_t(row);
}

// Rows past the end of the grid are ignored. showEntry is called here as well as from the
// selection signal, so the fields are filled even when the row was already selected and no signal
// fires.
void EnzymeEditDialog::selectRow(std::size_t row) {
    QTreeWidgetItem* item = grid_->topLevelItem(int(row));
    if (item == nullptr)
        return;
    grid_->setCurrentItem(item);
    item->setSelected(true);
    grid_->scrollToItem(item);
    showEntry(row);
}

// Does nothing when names_ holds no such name.
void EnzymeEditDialog::selectName(const std::string& name) {
    if (const std::optional<std::size_t> row = names_.find(name))
        selectRow(*row);
}

// All patterns of the entries that share the name arrive as one text from names_.
void EnzymeEditDialog::showEntry(std::size_t row) {
    const QString patterns = QString::fromStdString(names_.patterns(enzymes_, row));
    name_->setText(QString::fromStdString(names_.name(row)));
    // The patterns of both strands may be longer than one pattern may be typed; they are
    // shown whole, so that saving them again loses nothing.
    pattern_->setMaxLength(std::max<int>(kPatternChars, int(patterns.size())));
    pattern_->setText(patterns);
}

// Restores the typing limit that showEntry may have raised for a long pair of patterns.
void EnzymeEditDialog::clearFields() {
    name_->clear();
    pattern_->clear();
    pattern_->setMaxLength(kPatternChars);
}

void EnzymeEditDialog::showError(const std::string& message) {
    UserPrompts::current().message(this, QString::fromStdString(message),
                                   QString::fromLatin1(kEnzymeErrorCaption),
                                   UserPrompts::Icon::Warning);
}

void EnzymeEditDialog::onSelectionChanged() {
    if (const std::optional<std::size_t> row = selectedRow())
        showEntry(*row);
}

void EnzymeEditDialog::onFind() {
    // Names are listed in the order of their first entries, so the first entry found names
    // the first row found.
    const std::int32_t found = findEnzymeByNamePrefix(enzymes_, name_->text().toStdString());
    // A negative result means no entry name starts with the typed text, and nothing changes;
    // otherwise the entry index is mapped to its names_ row.
    if (found >= 0)
        selectRow(names_.nameOfEntry(std::size_t(found)));
}

// The selection is dropped with signals blocked, so onSelectionChanged does not refill the fields;
// a save after this has no selected row and so adds entries instead of replacing any.
void EnzymeEditDialog::onNew() {
    {
        const QSignalBlocker blocker(grid_);
        grid_->clearSelection();
        grid_->setCurrentItem(nullptr);
    }
    clearFields();
    name_->setFocus();
}

// The selected row's entries are the ones the save replaces; with no selection the list is empty
// and the typed enzyme is added. On failure only the message from saveEnzymeEntries is shown and
// the list and grid stay as they were.
void EnzymeEditDialog::onSave() {
    const std::optional<std::size_t> selected = selectedRow();
    const std::vector<std::int32_t> replaced =
        selected ? names_.entries(*selected) : std::vector<std::int32_t>{};
    std::string message;
    const std::optional<std::size_t> stored = saveEnzymeEntries(
        enzymes_, replaced, name_->text().toStdString(), pattern_->text().toStdString(), message);
    if (!stored) {
        showError(message);
        return;
    }
    modified_ = true;
    // A changed name may join or leave another row, so the grid is made again.
    const std::string name = enzymes_.at(*stored).name;
    refill();
    // The row is found again by name because its index may differ after the refill; selecting it
    // also fills the fields.
    selectName(name);
}

// Every entry of the selected name is removed, from the last listed to the first, so when the
// indexes are in rising order each removal leaves the ones still to be removed pointing at the
// same entries.
void EnzymeEditDialog::onDelete() {
    const std::optional<std::size_t> selected = selectedRow();
    if (!selected)
        return;
    const std::vector<std::int32_t> entries = names_.entries(*selected);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        enzymes_.remove(std::size_t(*entry));
    refill();
    {
        // The grid is left with no current item and the fields are emptied, so the next save adds
        // an enzyme rather than replacing one.
        const QSignalBlocker blocker(grid_);
        grid_->clearSelection();
        grid_->setCurrentItem(nullptr);
    }
    clearFields();
    modified_ = true;
}

// The file is read into a separate list first, so a failed read leaves enzymes_ untouched; an
// empty path means the file prompt was cancelled. After merging, the fields are cleared because
// any row they showed may have moved.
void EnzymeEditDialog::onImport() {
    const QString path = UserPrompts::current().openFileName(this, QStringLiteral("Import"),
                                                             QStringLiteral("All Files (*)"));
    if (path.isEmpty())
        return;
    EnzymeList imported;
    if (const Result read = EnzymeList::importText(path.toStdString(), imported); !read) {
        showError(std::string(kImportFailedMessage) + "\n\n" + read.description());
        return;
    }
    enzymes_.merge(imported);
    refill();
    clearFields();
    modified_ = true;
}

} // namespace orbicle
