#pragma once

#include "core/cloning/molecule.h"

#include <QDialog>
#include <QString>
#include <vector>

class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace orbicle {

class MapPreview;

/// What a cloning dialog offers: the product, how the list shows it, and the title its
/// plasmid takes.
struct OfferedProduct {
    Molecule molecule;
    QString description;
    QString title;
};

/// The frame of the cloning dialogs: the step's choices on top, a button that carries the
/// step out, the products it gives (or the reason there is none) with the chosen one's map,
/// and Open Product, which closes the dialog with the product chosen.
class ProductDialog : public QDialog {
    Q_OBJECT
  public:
    /// The product chosen when the dialog was accepted; null otherwise.
    const OfferedProduct* chosenProduct() const;

    QPushButton* runButton() const { return run_; }
    QPushButton* openButton() const { return open_; }
    QListWidget* productList() const { return list_; }
    QLabel* reportLabel() const { return report_; }
    MapPreview* mapPreview() const { return preview_; }

  protected:
    ProductDialog(const QString& caption, const QString& runText, QWidget* parent);

    QFormLayout* form() const { return form_; }
    /// Carries the step out with the choices made and shows what it gives.
    virtual void makeProducts() = 0;
    /// Offers the products, the first chosen, with a report above them.
    void showProducts(std::vector<OfferedProduct> products, const QString& report);
    /// No product: says why.
    void showReason(const QString& reason);
    /// The choices changed: what was shown no longer holds.
    void forgetProducts();

  private:
    void productChosen();

    QFormLayout* form_;
    QPushButton* run_;
    QListWidget* list_;
    QLabel* report_;
    MapPreview* preview_;
    QPushButton* open_;
    std::vector<OfferedProduct> products_;
};

} // namespace orbicle
