/*
 * Builds the "Plasmid Options" undo step from a plasmid snapshot requested with options set,
 * unlike an object change's empty request.
 */
#include "gui/app/change_plasmid_options_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

ChangePlasmidOptionsCommand::ChangePlasmidOptionsCommand(PlasmidDocument& document)
    : StateSwapCommand(document, QStringLiteral("Plasmid Options"),
                       PlasmidStateSwap::copyOf(document.plasmid(), {.options = true})) {}

} // namespace orbicle
