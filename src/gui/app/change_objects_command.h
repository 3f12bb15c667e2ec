#pragma once

#include "gui/app/state_swap_command.h"

namespace orbicle {

/// A change of the map objects (adding, deleting, editing, labelling): made just before the
/// change, it keeps copies of every object, since the layout may move other labels too.
class ChangeObjectsCommand final : public StateSwapCommand {
  public:
    ChangeObjectsCommand(PlasmidDocument& document, const QString& text);
};

} // namespace orbicle
