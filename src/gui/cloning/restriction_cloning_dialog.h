#pragma once

#include "gui/cloning/product_dialog.h"

class QComboBox;

namespace orbicle {

class EnzymeList;
class MoleculePicker;
class PlasmidDocument;

/// "Restriction Cloning": a vector and an insert, each cut with one or two enzymes of the
/// enzyme list, ligated in the orientation the ends allow or the one chosen.
class RestrictionCloningDialog : public ProductDialog {
    Q_OBJECT
  public:
    RestrictionCloningDialog(const std::vector<PlasmidDocument*>& documents,
                             const EnzymeList& enzymes, QWidget* parent = nullptr);

    MoleculePicker* vectorPicker() const { return vector_; }
    MoleculePicker* insertPicker() const { return insert_; }
    /// The enzymes: 0 and 1 cut the vector, 2 and 3 the insert; an empty second one is none.
    QComboBox* enzymeBox(int index) const { return enzymes_[index]; }
    /// As the ends allow, forward, reverse.
    QComboBox* orientationBox() const { return orientation_; }

  protected:
    void makeProducts() override;

  private:
    QComboBox* enzymeChoice(const QStringList& names, bool optional);

    const EnzymeList& enzymeList_;
    MoleculePicker* vector_;
    MoleculePicker* insert_;
    QComboBox* enzymes_[4] = {};
    QComboBox* orientation_;
};

} // namespace orbicle
