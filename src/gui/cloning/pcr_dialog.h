#pragma once

#include "gui/cloning/product_dialog.h"

class QLineEdit;
class QSpinBox;

namespace orbicle {

class MoleculePicker;
class PlasmidDocument;

/// "PCR": a template and two primers given by their bases (5' to 3', tails allowed); every
/// product they amplify is listed, or why there is none.
class PcrDialog : public ProductDialog {
    Q_OBJECT
  public:
    PcrDialog(const std::vector<PlasmidDocument*>& documents, QWidget* parent = nullptr);

    MoleculePicker* templatePicker() const { return template_; }
    QLineEdit* forwardEdit() const { return forward_; }
    QLineEdit* reverseEdit() const { return reverse_; }
    QSpinBox* mismatchBox() const { return mismatches_; }

  protected:
    void makeProducts() override;

  private:
    MoleculePicker* template_;
    QLineEdit* forward_;
    QLineEdit* reverse_;
    QSpinBox* mismatches_;
};

} // namespace orbicle
