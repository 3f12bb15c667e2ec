#pragma once

#include "gui/app/plasmid_state_swap.h"
#include "gui/app/plasmid_undo_command.h"

namespace orbicle {

/// An undoable change that keeps the other state of the plasmid aside and exchanges it with
/// the plasmid's own on every undo and redo.
class StateSwapCommand : public PlasmidUndoCommand {
  public:
    StateSwapCommand(PlasmidDocument& document, const QString& text, PlasmidStateSwap state)
        : PlasmidUndoCommand(document, text), state_(std::move(state)) {}

  protected:
    void revert() override;
    void apply() override;
    const PlasmidStateSwap& keptState() const { return state_; }
    PlasmidStateSwap& keptState() { return state_; }

  private:
    PlasmidStateSwap state_;
};

} // namespace orbicle
