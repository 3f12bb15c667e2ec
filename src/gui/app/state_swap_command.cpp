/*
 * Undo and redo both exchange the kept state with the document's plasmid, so each swap undoes the
 * one before.
 */
#include "gui/app/state_swap_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

void StateSwapCommand::revert() {
    state_.swapWith(document().plasmid());
}

void StateSwapCommand::apply() {
    state_.swapWith(document().plasmid());
}

} // namespace orbicle
