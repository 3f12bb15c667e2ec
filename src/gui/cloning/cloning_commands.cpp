/*
 * Maps the Cloning menu's command ids to their dialogs. Each dialog runs modally with the active
 * plasmid offered first. When it closes, the product the user chose, if any, opens as a new
 * document with an undo history that starts empty.
 */
#include "gui/cloning/cloning_commands.h"

#include "core/cloning/molecule_file.h"
#include "gui/analysis/enzyme_list_holder.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/cloning/assembly_dialog.h"
#include "gui/cloning/melting_temperature_dialog.h"
#include "gui/cloning/molecule_picker.h"
#include "gui/cloning/pcr_dialog.h"
#include "gui/cloning/restriction_cloning_dialog.h"

#include <QUndoStack>

namespace orbicle::cloning {

namespace {

// chosenProduct is null when no product was chosen, and then nothing opens.
void openChosenProduct(DocumentManager& manager, const ProductDialog& dialog) {
    if (const OfferedProduct* product = dialog.chosenProduct())
        openProduct(manager, product->molecule, product->title);
}

} // namespace

bool isCloningCommand(int id) {
    return id == kCmPcr || id == kCmRestrictionCloning || id == kCmAssembly ||
           id == kCmMeltingTemperature;
}

void runCloningCommand(int id, DocumentManager& manager, PlasmidDocument* active, QWidget* parent) {
    switch (id) {
    case kCmPcr: {
        PcrDialog dialog(manager.documents(), parent);
        // choose does nothing for a null document or one the picker did not list, so the picker's
        // own first entry stays selected.
        dialog.templatePicker()->choose(active);
        dialog.exec();
        openChosenProduct(manager, dialog);
        break;
    }
    case kCmRestrictionCloning:
        // Uses the enzyme list loaded for the program.
        runRestrictionCloning(manager, active, loadedEnzymeList(), parent);
        break;
    case kCmAssembly: {
        AssemblyDialog dialog(parent);
        dialog.exec();
        openChosenProduct(manager, dialog);
        break;
    }
    case kCmMeltingTemperature: {
        // This dialog only calculates, so no product is opened afterwards.
        MeltingTemperatureDialog dialog(parent);
        dialog.exec();
        break;
    }
    // Ids that isCloningCommand rejects do nothing.
    default:
        break;
    }
}

void runRestrictionCloning(DocumentManager& manager, PlasmidDocument* active,
                           const EnzymeList& enzymes, QWidget* parent) {
    RestrictionCloningDialog dialog(manager.documents(), enzymes, parent);
    dialog.vectorPicker()->choose(active);
    dialog.exec();
    openChosenProduct(manager, dialog);
}

PlasmidDocument* openProduct(DocumentManager& manager, const Molecule& product,
                             const QString& title) {
    PlasmidDocument* document = manager.newDocument();
    // makePlasmidOf fills the new plasmid from the product and labels its features under the given
    // title.
    document->replaceContents(QStringLiteral("Make Product"), [&](PlasmidManager& plasmid) {
        makePlasmidOf(plasmid, product, title.toStdString());
    });
    // A new plasmid, not saved anywhere yet: its history starts here.
    document->undoStack()->clear();
    // Marked modified because the product exists in no file yet.
    document->setModified(true);
    document->setUntitledName(title);
    return document;
}

} // namespace orbicle::cloning
