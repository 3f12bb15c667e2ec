#pragma once

#include "gui/app/state_swap_command.h"

namespace orbicle {

/// A change that gives the plasmid new contents as a whole (a blank plasmid of a chosen
/// length, or a sequence read into an empty plasmid). Made just before the change, it takes
/// the objects and the sequence out of the plasmid, so nothing is copied.
class ReplacePlasmidCommand final : public StateSwapCommand {
  public:
    ReplacePlasmidCommand(PlasmidDocument& document, const QString& text);
};

} // namespace orbicle
