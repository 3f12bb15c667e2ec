/*
 * Builds a state-swap command whose kept state is moved out of the plasmid by takeFrom.
 */
#include "gui/app/replace_plasmid_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

ReplacePlasmidCommand::ReplacePlasmidCommand(PlasmidDocument& document, const QString& text)
    : StateSwapCommand(document, text, PlasmidStateSwap::takeFrom(document.plasmid())) {}

} // namespace orbicle
