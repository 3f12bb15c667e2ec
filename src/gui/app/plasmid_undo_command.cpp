/*
 * Drives a plasmid change through QUndoStack: the first redo only reports the change already made,
 * while later undos and redos delegate to revert or apply and then notify the views.
 */
#include "gui/app/plasmid_undo_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

PlasmidUndoCommand::PlasmidUndoCommand(PlasmidDocument& document, const QString& text)
    : QUndoCommand(text), document_(document) {}

void PlasmidUndoCommand::redo() {
    // QUndoStack calls redo on push, after the change is already in the plasmid, so applying it
    // again is skipped.
    if (!done_) {
        done_ = true;
        if (firstRecord_)
            sendRecord(std::move(firstRecord_));
        else
            document_.sendUndoStepChange();
        return;
    }
    apply();
    notifyViews();
}

void PlasmidUndoCommand::undo() {
    revert();
    notifyViews();
}

void PlasmidUndoCommand::notifyViews() {
    document_.sendUndoStepChange();
}

void PlasmidUndoCommand::sendRecord(std::unique_ptr<ChangeRecord> record) {
    document_.sendUndoStepRecord(std::move(record));
}

} // namespace orbicle
