/*
 * Builds a dialog in which the user gathers fragment files, orders them and joins them by Gibson
 * or Golden Gate. The list widget's rows and fragments_ are kept parallel: row i shows
 * fragments_[i], and every add, remove and move changes both in the same way. Any edit, change of
 * method or change of enzyme calls forgetProducts so stale results are dropped. makeProducts
 * assembles a copy of the fragments and offers the single product, with a description and a report
 * of reversed fragments, through showProducts.
 */
#include "gui/cloning/assembly_dialog.h"

#include "core/cloning/assembly.h"
#include "gui/app/document_manager.h"
#include "gui/app/user_prompts.h"
#include "gui/cloning/molecule_picker.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbicle {

namespace {

// Not auto-default, so pressing Enter while one of these has focus does not click it.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

AssemblyDialog::AssemblyDialog(QWidget* parent)
    : ProductDialog(QStringLiteral("Assembly"), QStringLiteral("&Assemble"), parent),
      fragmentList_(new QListWidget(this)), method_(new QComboBox(this)),
      enzyme_(new QComboBox(this)) {
    fragmentList_->setObjectName(QStringLiteral("fragments"));
    fragmentList_->setMinimumHeight(100);
    method_->setObjectName(QStringLiteral("method"));
    // Index 0 is Gibson and 1 is Golden Gate; methodChanged and makeProducts both rely on this
    // order.
    method_->addItems({QStringLiteral("Gibson / In-Fusion (overlaps of 15 bases or more)"),
                       QStringLiteral("Golden Gate (Type IIS enzyme)")});
    enzyme_->setObjectName(QStringLiteral("enzyme"));
    // The chosen name is passed as text to goldenGateAssembly.
    enzyme_->addItems({QStringLiteral("BsaI"), QStringLiteral("BsmBI"), QStringLiteral("Esp3I"),
                       QStringLiteral("BbsI"), QStringLiteral("BpiI"), QStringLiteral("SapI")});
    // Starts disabled because Gibson, index 0, is selected first.
    enzyme_->setEnabled(false);

    QPushButton* add = button(QStringLiteral("A&dd File..."), this);
    QPushButton* remove = button(QStringLiteral("Re&move"), this);
    QPushButton* up = button(QStringLiteral("&Up"), this);
    QPushButton* down = button(QStringLiteral("Do&wn"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, up, down})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* fragments = new QWidget(this);
    auto* row = new QHBoxLayout(fragments);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(fragmentList_, 1);
    row->addLayout(buttons);
    form()->addRow(QStringLiteral("Fragments, in order:"), fragments);
    form()->addRow(QStringLiteral("&Method:"), method_);
    form()->addRow(QStringLiteral("&Enzyme:"), enzyme_);

    connect(add, &QPushButton::clicked, this, &AssemblyDialog::browse);
    connect(remove, &QPushButton::clicked, this, &AssemblyDialog::removeFragment);
    connect(up, &QPushButton::clicked, this, [this] { moveFragment(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveFragment(1); });
    connect(method_, &QComboBox::currentIndexChanged, this, &AssemblyDialog::methodChanged);
    connect(enzyme_, &QComboBox::currentIndexChanged, this, &AssemblyDialog::forgetProducts);
}

bool AssemblyDialog::addFragmentFile(const QString& path) {
    std::optional<Molecule> fragment = readMoleculeFileOrSay(this, path);
    if (!fragment)
        return false;
    // The row reads, for example, "insert.gb: insert (900 bp)": the file name, the molecule's
    // name, then its length.
    fragmentList_->addItem(
        QStringLiteral("%1: %2 (%3 bp)")
            .arg(QFileInfo(path).fileName(), QString::fromStdString(fragment->name))
            .arg(fragment->length()));
    // Appended after the row so the new row's index and the fragment's index agree.
    fragments_.push_back(std::move(*fragment));
    // Selecting the new row lets Remove, Up and Down act on it at once.
    fragmentList_->setCurrentRow(fragmentList_->count() - 1);
    forgetProducts();
    return true;
}

void AssemblyDialog::browse() {
    const QString path = UserPrompts::current().openFileName(this, QStringLiteral("Add a Fragment"),
                                                             DocumentManager::openDialogFilter());
    if (!path.isEmpty())
        addFragmentFile(path);
}

void AssemblyDialog::removeFragment() {
    const int row = fragmentList_->currentRow();
    // currentRow is -1 when nothing is selected.
    if (row < 0)
        return;
    // takeItem hands the item back without freeing it, hence the delete; the same index is then
    // erased from fragments_ to keep both in step.
    delete fragmentList_->takeItem(row);
    fragments_.erase(fragments_.begin() + row);
    forgetProducts();
}

void AssemblyDialog::moveFragment(int by) {
    const int row = fragmentList_->currentRow();
    const int to = row + by;
    // The guard makes moves off either end do nothing; for example, Up on row 0 gives to = -1.
    if (row < 0 || to < 0 || to >= fragmentList_->count())
        return;
    QListWidgetItem* item = fragmentList_->takeItem(row);
    // Because by is ±1, taking a row and inserting it one place over swaps two neighbours, which
    // matches the std::swap on fragments_ below.
    fragmentList_->insertItem(to, item);
    fragmentList_->setCurrentRow(to);
    std::swap(fragments_[std::size_t(row)], fragments_[std::size_t(to)]);
    forgetProducts();
}

void AssemblyDialog::methodChanged() {
    // The enzyme matters only for Golden Gate, index 1.
    enzyme_->setEnabled(method_->currentIndex() == 1);
    forgetProducts();
}

void AssemblyDialog::makeProducts() {
    // With fewer than two fragments there is nothing to join, so only the reason is shown.
    if (fragments_.size() < 2) {
        showReason(QStringLiteral("add two fragments or more"));
        return;
    }
    const bool gibson = method_->currentIndex() == 0;
    // A copy, so forcing parts linear for Gibson leaves the stored fragments as read for a later
    // Golden Gate run.
    std::vector<Molecule> parts = fragments_;
    AssemblyResult assembly;
    if (gibson) {
        // Gibson joins the ends of linear fragments, whatever file they come from.
        for (Molecule& part : parts)
            part.circular = false;
        assembly = gibsonAssembly(parts);
    } else {
        assembly = goldenGateAssembly(parts, enzyme_->currentText().toStdString());
    }
    // A false result carries its reason in error, which is shown instead of products.
    if (!assembly) {
        showReason(QString::fromStdString(assembly.error));
        return;
    }
    QStringList order;
    QStringList reversed;
    // order[i] indexes parts and reversed[i] flags the same position; e.g. order {1, 0} with
    // reversed {false, true} lists "B + A (reversed)" and reports A as turned round.
    for (std::size_t i = 0; i < assembly.order.size(); ++i) {
        const QString name = QString::fromStdString(parts[assembly.order[i]].name);
        order.append(assembly.reversed[i] ? name + QStringLiteral(" (reversed)") : name);
        if (assembly.reversed[i])
            reversed.append(name);
    }
    // For example "5400 bp, circular: A + B".
    const QString description =
        QStringLiteral("%1 bp, %2: %3")
            .arg(assembly.product.length())
            .arg(assembly.product.circular ? QStringLiteral("circular") : QStringLiteral("linear"),
                 order.join(QStringLiteral(" + ")));
    const QString report =
        reversed.isEmpty() ? QStringLiteral("Every fragment went in as given.")
                           : QStringLiteral("Turned round (joined by the reverse complement): %1.")
                                 .arg(reversed.join(QStringLiteral(", ")));
    // Exactly one product is offered, titled by the product's own name.
    showProducts({{assembly.product, description, QString::fromStdString(assembly.product.name)}},
                 report);
}

} // namespace orbicle
