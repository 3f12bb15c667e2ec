/*
 * Builds an object change's undo step from a plasmid snapshot taken with an empty,
 * default-initialized request.
 */
#include "gui/app/change_objects_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

ChangeObjectsCommand::ChangeObjectsCommand(PlasmidDocument& document, const QString& text)
    : StateSwapCommand(document, text, PlasmidStateSwap::copyOf(document.plasmid(), {})) {}

} // namespace orbicle
