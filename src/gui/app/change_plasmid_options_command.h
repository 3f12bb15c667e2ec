#pragma once

#include "gui/app/state_swap_command.h"

namespace orbicle {

/// A change of the plasmid's drawing options: made just before the change, it keeps the
/// options and copies of the objects, whose outlines and labels follow the options.
class ChangePlasmidOptionsCommand final : public StateSwapCommand {
  public:
    explicit ChangePlasmidOptionsCommand(PlasmidDocument& document);
};

} // namespace orbicle
