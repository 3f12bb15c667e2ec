#pragma once

#include "core/cloning/molecule.h"

#include <QString>

class QWidget;

namespace orbicle {

class DocumentManager;
class EnzymeList;
class PlasmidDocument;

/// The Cloning menu's commands. Each dialog works on the open plasmids and on files; a
/// product chosen opens as a new plasmid in its own window, unsaved and titled by the product.
namespace cloning {

/// Whether the id is one of the Cloning menu's commands.
bool isCloningCommand(int id);
/// Runs the command's dialog; `active` is the plasmid the dialogs offer first.
void runCloningCommand(int id, DocumentManager& manager, PlasmidDocument* active, QWidget* parent);

/// Restriction Cloning with the enzymes of the list given.
void runRestrictionCloning(DocumentManager& manager, PlasmidDocument* active,
                           const EnzymeList& enzymes, QWidget* parent);

/// A new plasmid of the product, with its features labelled on the map, in a new window: not
/// saved anywhere yet, titled `title`. Returns the document.
PlasmidDocument* openProduct(DocumentManager& manager, const Molecule& product,
                             const QString& title);

} // namespace cloning
} // namespace orbicle
