#pragma once

#include "core/cloning/molecule.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

namespace orbicle {

class PlasmidDocument;

/// The molecule of a plasmid or sequence file; a file that cannot be read is said so in a
/// message with the reason, and gives none.
std::optional<Molecule> readMoleculeFileOrSay(QWidget* parent, const QString& path);

/// Chooses a molecule for a cloning step: one of the open plasmids, or a plasmid or sequence
/// file the user browses to (any file File > Open reads).
class MoleculePicker : public QWidget {
    Q_OBJECT
  public:
    MoleculePicker(const std::vector<PlasmidDocument*>& documents, QWidget* parent = nullptr);

    /// Reads the file and offers it, chosen; a file that cannot be read says why and is not
    /// offered. Returns whether it was.
    bool addFile(const QString& path);
    /// Chooses the open plasmid of the document, when it is offered.
    void choose(const PlasmidDocument* document);
    /// The molecule chosen; nullopt when there is nothing to choose from.
    std::optional<Molecule> molecule() const;
    QComboBox* comboBox() const { return combo_; }

  signals:
    void changed();

  private:
    void browse();
    void offer(Molecule molecule, const QString& text);

    QComboBox* combo_;
    QPushButton* browse_;
    std::vector<Molecule> molecules_;
    std::vector<const PlasmidDocument*> documents_; ///< per molecule; null for a file
};

} // namespace orbicle
