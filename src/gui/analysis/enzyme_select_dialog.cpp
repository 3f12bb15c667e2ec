/*
 * Shows every enzyme name with its number of sites in the sequence and lets the user pick some.
 * cutsPerName_ is computed once from the sequence's cut counts. Each filter choice, fixed or a
 * typed range, becomes CutBounds, which fill() uses to rebuild the grid, rowNames_ and rowEnzymes_
 * together, so grid row i stands for names_ index rowNames_[i]. accept() maps the selected rows
 * back through rowNames_ to all entries of those names and writes them into the caller's vector;
 * cancelling leaves that vector as it was.
 */
#include "gui/analysis/enzyme_select_dialog.h"

#include "gui/controls/grid_list.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/sequence_data.h"
#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orbicle {

namespace {

/// Column widths in characters.
constexpr int kCountFieldChars = 10;

// The field takes up to 10 characters but is only about six digits wide plus 12 pixels: with
// 8-pixel digits it is 60 pixels wide.
QLineEdit* countEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kCountFieldChars);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 12);
    return edit;
}

// Shows the wait cursor for one fill and restores it when the scope ends, including on an early
// exit.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

QStringList EnzymeSelectDialog::rowTexts(const std::string& name, std::int32_t cuts,
                                         const std::string& patterns) {
    return {QString::fromStdString(name), QString::number(cuts), QString::fromStdString(patterns)};
}

// cutsPerName_ is computed from names_, which is declared, and so initialised, before it. The
// chosen vector is held by reference and written only in accept().
EnzymeSelectDialog::EnzymeSelectDialog(const EnzymeList& enzymes, const SequenceData& sequence,
                                       std::vector<std::int32_t>& chosen, QWidget* parent)
    : QDialog(parent), enzymes_(enzymes), names_(enzymes),
      cutsPerName_(names_.cutsPerName(sequence.cutCounts)), chosen_(chosen),
      grid_(new QTreeWidget(this)),
      single_(new QRadioButton(QStringLiteral("Single Cutters"), this)),
      allCutters_(new QRadioButton(QStringLiteral("All Cutters"), this)),
      allEnzymes_(new QRadioButton(QStringLiteral("All Enzymes"), this)),
      range_(new QRadioButton(QStringLiteral("&Cuts"), this)), from_(countEdit("812", this)),
      to_(countEdit("813", this)), found_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Select Restriction Enzyme"));
    grid_->setObjectName(QStringLiteral("101"));
    setUpGridList(*grid_,
                  {QStringLiteral("Enzyme"), QStringLiteral("Cuts"), QStringLiteral("Sequence")},
                  {6, 4, 20}, QAbstractItemView::ExtendedSelection, 16);

    single_->setObjectName(QStringLiteral("1101"));
    allCutters_->setObjectName(QStringLiteral("1102"));
    allEnzymes_->setObjectName(QStringLiteral("1103"));
    range_->setObjectName(QStringLiteral("1104"));
    found_->setObjectName(QStringLiteral("110"));
    // The group makes the four choices exclusive.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {single_, allCutters_, allEnzymes_, range_})
        group->addButton(button);

    auto* choices = new QGroupBox(this);
    auto* choiceLayout = new QGridLayout(choices);
    choiceLayout->addWidget(single_, 0, 0, 1, 5);
    choiceLayout->addWidget(allCutters_, 1, 0, 1, 5);
    choiceLayout->addWidget(allEnzymes_, 2, 0, 1, 5);
    choiceLayout->addWidget(range_, 3, 0);
    choiceLayout->addWidget(from_, 3, 1);
    choiceLayout->addWidget(new QLabel(QStringLiteral("to"), choices), 3, 2);
    choiceLayout->addWidget(to_, 3, 3);
    choiceLayout->addWidget(new QLabel(QStringLiteral("times"), choices), 3, 4);
    choiceLayout->setColumnStretch(5, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                             QDialogButtonBox::Help,
                                         Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &EnzymeSelectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmRestrictionEnzymes); });

    auto* side = new QVBoxLayout;
    side->addWidget(choices);
    side->addWidget(found_);
    side->addStretch(1);
    side->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);

    // Each fixed choice disables the count fields and fills the grid with that filter's bounds.
    connect(single_, &QRadioButton::clicked, this,
            [this] { chooseFixed(CutFilter::SingleCutters); });
    connect(allCutters_, &QRadioButton::clicked, this,
            [this] { chooseFixed(CutFilter::AllCutters); });
    connect(allEnzymes_, &QRadioButton::clicked, this,
            [this] { chooseFixed(CutFilter::AllEnzymes); });
    connect(range_, &QRadioButton::clicked, this, &EnzymeSelectDialog::chooseRange);
    // Typing in either count field refills the grid, but only while the range choice is checked.
    connect(from_, &QLineEdit::textChanged, this, &EnzymeSelectDialog::refillFromFields);
    connect(to_, &QLineEdit::textChanged, this, &EnzymeSelectDialog::refillFromFields);

    // setChecked does not emit clicked, so the first fill is made by calling chooseFixed directly.
    allCutters_->setChecked(true);
    chooseFixed(CutFilter::AllCutters);
}

// Rebuilds the grid and both row vectors in step, from the names whose cut count lies within
// bounds, in the order enzymesWithCuts gives them; rowEnzymes_ keeps the first entry of each name.
// Any selection is lost, and the found label shows the new number of rows.
void EnzymeSelectDialog::fill(CutBounds bounds) {
    BusyCursor busy;
    grid_->setUpdatesEnabled(false);
    grid_->clear();
    rowNames_.clear();
    rowEnzymes_.clear();
    QList<QTreeWidgetItem*> rows;
    for (std::int32_t n : enzymesWithCuts(cutsPerName_, bounds)) {
        const auto name = std::size_t(n);
        rows.append(new QTreeWidgetItem(
            rowTexts(names_.name(name), cutsPerName_[name], names_.patterns(enzymes_, name))));
        rowNames_.push_back(n);
        rowEnzymes_.push_back(names_.entries(name).front());
    }
    grid_->addTopLevelItems(rows);
    grid_->setUpdatesEnabled(true);
    found_->setText(QString::fromStdString(enzymesFoundText(rowEnzymes_.size())));
}

void EnzymeSelectDialog::chooseFixed(CutFilter filter) {
    from_->setEnabled(false);
    to_->setEnabled(false);
    fill(cutBoundsFor(filter));
}

// The range fields are enabled and filled from their current text at once, so switching back to a
// range shows the range already typed.
void EnzymeSelectDialog::chooseRange() {
    from_->setEnabled(true);
    to_->setEnabled(true);
    from_->setFocus();
    refillFromFields();
}

// Returns at once unless the range choice is checked. When cutBoundsFromFields gives no bounds for
// the typed text, the grid keeps its previous rows.
void EnzymeSelectDialog::refillFromFields() {
    if (!range_->isChecked())
        return;
    if (const std::optional<CutBounds> bounds =
            cutBoundsFromFields(from_->text().toStdString(), to_->text().toStdString()))
        fill(*bounds);
}

// Selected rows become sorted indexes without duplicates, and rows outside rowNames_ are dropped.
// For example, selected rows 4 and 1 become 1, 4 and then rowNames_[1], rowNames_[4]; entriesOf
// expands those names to all their entries before they are ordered.
void EnzymeSelectDialog::accept() {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : grid_->selectedItems())
        rows.push_back(grid_->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::int32_t> selected;
    for (int row : rows)
        if (row >= 0 && std::size_t(row) < rowNames_.size())
            selected.push_back(rowNames_[std::size_t(row)]);
    chosen_ = orderChosenEnzymes(enzymes_, names_.entriesOf(selected));
    QDialog::accept();
}

} // namespace orbicle
