#pragma once

#include "core/cloning/molecule.h"

#include <QWidget>
#include <memory>

namespace orbicle {

class PlasmidLayout;
class PlasmidManager;

/// The map a product will have, drawn before it is made: its sequence with every feature
/// labelled, in the standard layout.
class MapPreview : public QWidget {
    Q_OBJECT
  public:
    explicit MapPreview(QWidget* parent = nullptr);
    ~MapPreview() override;

    /// Shows the molecule's map titled `title`; null shows nothing.
    void setMolecule(const Molecule* molecule, const std::string& title);
    /// The plasmid drawn; null when nothing is shown.
    const PlasmidManager* plasmid() const { return plasmid_.get(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<PlasmidLayout> layout_;
    std::unique_ptr<PlasmidManager> plasmid_;
};

} // namespace orbicle
