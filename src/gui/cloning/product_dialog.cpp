/*
 * Builds the shared frame of the cloning dialogs. A subclass adds its rows through form() and
 * implements makeProducts, which the run button calls. makeProducts ends in showProducts, or in
 * showReason when there is no product. products_ and the list rows share their index, so row n
 * always shows products_[n]. productChosen previews the current row's molecule and enables Open
 * Product only when a row is current. That button then becomes the default, and otherwise the run
 * button is, so Enter either runs the step or opens the product. The caller reads chosenProduct
 * after the dialog closes.
 */
#include "gui/cloning/product_dialog.h"

#include "gui/cloning/map_preview.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbicle {

// form_ is made without a parent; the outer layout takes it when it is added below.
ProductDialog::ProductDialog(const QString& caption, const QString& runText, QWidget* parent)
    : QDialog(parent), form_(new QFormLayout), run_(new QPushButton(runText, this)),
      list_(new QListWidget(this)), report_(new QLabel(this)), preview_(new MapPreview(this)),
      open_(new QPushButton(QStringLiteral("&Open Product"), this)) {
    setWindowTitle(caption);
    run_->setObjectName(QStringLiteral("run"));
    list_->setObjectName(QStringLiteral("products"));
    list_->setMinimumHeight(90);
    list_->setWordWrap(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report_->setObjectName(QStringLiteral("report"));
    report_->setWordWrap(true);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    open_->setObjectName(QStringLiteral("open"));
    // Open stays off until productChosen finds a current product.
    open_->setEnabled(false);

    auto* runRow = new QHBoxLayout;
    runRow->addStretch(1);
    runRow->addWidget(run_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // With the accept role, Open emits the box's accepted signal, which closes the dialog as
    // accepted.
    buttons->addButton(open_, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addLayout(runRow);
    layout->addWidget(new QLabel(QStringLiteral("Products:"), this));
    auto* products = new QHBoxLayout;
    products->addWidget(list_, 1);
    products->addWidget(preview_, 1);
    layout->addLayout(products, 1);
    layout->addWidget(report_);
    layout->addWidget(buttons);
    preview_->setObjectName(QStringLiteral("preview"));
    resize(720, 600);

    connect(run_, &QPushButton::clicked, this, [this] { makeProducts(); });
    connect(list_, &QListWidget::currentRowChanged, this, &ProductDialog::productChosen);
    // A double-click makes its row current before it accepts, so chosenProduct sees that row.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

const OfferedProduct* ProductDialog::chosenProduct() const {
    const int row = list_->currentRow();
    // A product counts only when the dialog was accepted and the row indexes products_; Cancel or
    // no selection gives null.
    if (result() != QDialog::Accepted || row < 0 || std::size_t(row) >= products_.size())
        return nullptr;
    return &products_[std::size_t(row)];
}

void ProductDialog::showProducts(std::vector<OfferedProduct> products, const QString& report) {
    products_ = std::move(products);
    // The list is rebuilt from scratch so its rows match products_ one for one.
    list_->clear();
    for (const OfferedProduct& product : products_)
        list_->addItem(product.description);
    if (!products_.empty())
        list_->setCurrentRow(0);
    report_->setText(report);
    // Called directly so the preview and buttons follow even when no row change was signalled, as
    // with an empty list.
    productChosen();
}

void ProductDialog::showReason(const QString& reason) {
    showProducts({}, QStringLiteral("No product: ") + reason);
}

void ProductDialog::forgetProducts() {
    // When nothing is shown there is nothing to clear, so repeated changes do not keep rebuilding
    // an empty list.
    if (products_.empty() && report_->text().isEmpty())
        return;
    showProducts({}, QString());
}

void ProductDialog::productChosen() {
    const int row = list_->currentRow();
    const OfferedProduct* product =
        row >= 0 && std::size_t(row) < products_.size() ? &products_[std::size_t(row)] : nullptr;
    preview_->setMolecule(product ? &product->molecule : nullptr,
                          product ? product->title.toStdString() : std::string());
    open_->setEnabled(product != nullptr);
    // Exactly one of Open and run is the default button at any time.
    open_->setDefault(open_->isEnabled());
    run_->setDefault(!open_->isEnabled());
}

} // namespace orbicle
