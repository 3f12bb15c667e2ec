#pragma once

#include "gui/app/change_record.h"

#include <QUndoCommand>
#include <memory>

namespace orbicle {

class PlasmidDocument;

/// An undoable change of a plasmid document. The change itself is carried out before the
/// command is pushed; the first redo only tells the views, with the record the change made or,
/// without one, as a change of the whole plasmid. Later undos and redos put the plasmid back
/// into the other state and tell the views that the whole plasmid changed.
class PlasmidUndoCommand : public QUndoCommand {
  public:
    PlasmidUndoCommand(PlasmidDocument& document, const QString& text);

    /// The record the views hear on the first redo, in place of a change of the whole plasmid.
    void setFirstRecord(std::unique_ptr<ChangeRecord> record) { firstRecord_ = std::move(record); }

    void undo() final;
    void redo() final;

  protected:
    PlasmidDocument& document() const { return document_; }
    /// Puts the plasmid into the state before the change.
    virtual void revert() = 0;
    /// Puts the plasmid into the state after the change.
    virtual void apply() = 0;
    /// Tells the views after an undo or a later redo.
    virtual void notifyViews();
    /// Sends a change record to the views without touching the modified flag or the history.
    void sendRecord(std::unique_ptr<ChangeRecord> record);

  private:
    PlasmidDocument& document_;
    std::unique_ptr<ChangeRecord> firstRecord_;
    bool done_ = false;
};

} // namespace orbicle
