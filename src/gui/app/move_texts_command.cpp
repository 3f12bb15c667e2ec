/*
 * An undo step that shifts a fixed list of objects by an offset. apply and revert both call moveBy
 * with opposite signs. moveBy gathers the union of the old bounds and of the new bounds, so
 * notifyViews can send one TextsMoved record covering both areas. Further moves of the same index
 * list add their offsets into this step.
 */
#include "gui/app/move_texts_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

MoveTextsCommand::MoveTextsCommand(PlasmidDocument& document, std::vector<std::size_t> indices,
                                   std::int32_t dx, std::int32_t dy)
    : PlasmidUndoCommand(document, QStringLiteral("Move")), indices_(std::move(indices)), dx_(dx),
      dy_(dy) {}

void MoveTextsCommand::moveBy(std::int32_t dx, std::int32_t dy) {
    PlasmidManager& plasmid = document().plasmid();
    // Reset on each pass so the record covers only this move, not earlier ones.
    oldArea_ = newArea_ = Rect{};
    for (std::size_t index : indices_) {
        if (index >= plasmid.objectCount())
            continue;
        ObjectBase* object = plasmid.objectAt(index);
        oldArea_ = oldArea_.united(object->getBounds());
        object->bounds = object->bounds.offset(dx, dy);
        newArea_ = newArea_.united(object->getBounds());
    }
}

void MoveTextsCommand::notifyViews() {
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::TextsMoved;
    record->oldBounds = oldArea_;
    record->newBounds = newArea_;
    sendRecord(std::move(record));
}

bool MoveTextsCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const MoveTextsCommand*>(other);
    if (next == nullptr || next->indices_ != indices_)
        return false;
    // A move of (3,-2) followed by one of (-3,2) sums to (0,0).
    dx_ += next->dx_;
    dy_ += next->dy_;
    // Moved back to where they were: the step changes nothing any more.
    setObsolete(dx_ == 0 && dy_ == 0);
    return true;
}

} // namespace orbicle
