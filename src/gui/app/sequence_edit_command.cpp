/*
 * Records a sequence edit as the bases removed and inserted at one place, on top of the state swap
 * of features and objects. The constructor notes the removed bases, and finish notes the inserted
 * ones after the edit. revert and apply swap the kept state and then redo the splice or rotation
 * the other way. mergeWith joins consecutive typing or deleting into one step.
 */
#include "gui/app/sequence_edit_command.h"

#include "gui/app/plasmid_document.h"

namespace orbicle {

SequenceEditCommand::SequenceEditCommand(PlasmidDocument& document, const QString& text,
                                         BaseChange change, int mergeId)
    : StateSwapCommand(document, text,
                       PlasmidStateSwap::copyOf(document.plasmid(), {.features = true})),
      change_(change), mergeId_(mergeId) {
    const SequenceData* sequence = document.plasmid().sequence.get();
    if (sequence == nullptr)
        return;
    lengthBefore_ = sequence->length();
    // The guard keeps substr's start inside the sequence. substr stops at the end, so a count past
    // it takes only what remains.
    if (change_.kind == BaseChange::Kind::Splice && change_.at >= 0 && change_.removedCount > 0 &&
        change_.at <= lengthBefore_)
        removed_ =
            sequence->bases.substr(std::size_t(change_.at), std::size_t(change_.removedCount));
}

void SequenceEditCommand::finish() {
    keptState().compactFeatures(document().plasmid());
    const SequenceData* sequence = document().plasmid().sequence.get();
    if (keptState().exchangesSequence() || sequence == nullptr ||
        change_.kind != BaseChange::Kind::Splice)
        return;
    // The inserted count follows from the lengths. For example, 10 bases with 2 removed and 3
    // inserted leave 11, and 11 - 10 + 2 = 3.
    const std::int64_t count =
        std::int64_t(sequence->length()) - lengthBefore_ + std::int64_t(removed_.size());
    if (count > 0 && change_.at <= sequence->length())
        inserted_ = sequence->bases.substr(std::size_t(change_.at), std::size_t(count));
}

void SequenceEditCommand::revert() {
    StateSwapCommand::revert();
    // When the whole sequence was swapped, its bases are already back, and splicing them again
    // would double the change.
    if (keptState().exchangesSequence())
        return;
    if (change_.kind == BaseChange::Kind::Splice)
        spliceBases(inserted_, removed_);
    else if (change_.kind == BaseChange::Kind::Rotation)
        rotateBases(true);
}

void SequenceEditCommand::apply() {
    StateSwapCommand::apply();
    if (keptState().exchangesSequence())
        return;
    if (change_.kind == BaseChange::Kind::Splice)
        spliceBases(removed_, inserted_);
    else if (change_.kind == BaseChange::Kind::Rotation)
        rotateBases(false);
}

/// Replaces the bases `out` at the change's place by `in`.
void SequenceEditCommand::spliceBases(const std::string& out, const std::string& in) {
    SequenceData* sequence = document().plasmid().sequence.get();
    if (sequence == nullptr)
        return;
    if (!out.empty())
        sequence->deleteBases(change_.at, change_.at + std::int32_t(out.size()) - 1);
    if (!in.empty())
        sequence->insert(change_.at, in, std::int32_t(in.size()));
}

void SequenceEditCommand::rotateBases(bool back) {
    SequenceData* sequence = document().plasmid().sequence.get();
    // A rotation to base 0 leaves the order unchanged.
    if (sequence == nullptr || change_.at == 0)
        return;
    // Undoing rotates by the complement. For example, with 10 bases and a new first base 3,
    // rotating by 7 restores the old order.
    sequence->rotate(back ? sequence->length() - change_.at : change_.at);
}

bool SequenceEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const SequenceEditCommand*>(other);
    // Only two splices with the same merge id, neither of which swaps the whole sequence, can
    // combine their base strings.
    if (next == nullptr || next->id() != id() || keptState().exchangesSequence() ||
        next->keptState().exchangesSequence() || change_.kind != BaseChange::Kind::Splice ||
        next->change_.kind != BaseChange::Kind::Splice)
        return false;
    // Typing continues where the last insertion ended. For example, "A" typed at 4 is followed by
    // a keystroke at 5.
    const bool typing = removed_.empty() && next->removed_.empty() && inserted_.size() > 0 &&
                        next->change_.at == change_.at + std::int32_t(inserted_.size());
    const bool deletingForward =
        inserted_.empty() && next->inserted_.empty() && next->change_.at == change_.at;
    // Backspacing removes the stretch just before the previous one. For example, removing 1 base
    // at 3 joins a removal at 4.
    const bool deletingBackward =
        inserted_.empty() && next->inserted_.empty() &&
        next->change_.at + std::int32_t(next->removed_.size()) == change_.at;
    if (!typing && !deletingForward && !deletingBackward)
        return false;
    // The features kept for undo were described against the list after this step; the list
    // is now the one after the next step.
    if (const SequenceData* sequence = document().plasmid().sequence.get()) {
        const std::vector<Feature> afterThis = next->keptState().keptFeatures(sequence->features);
        keptState().rebaseFeatures(afterThis, sequence->features);
    }
    if (typing) {
        inserted_ += next->inserted_;
    } else if (deletingForward) {
        removed_ += next->removed_;
    } else {
        // The merged stretch now starts earlier, so its start moves back and the newly removed
        // bases go in front.
        change_.at = next->change_.at;
        removed_ = next->removed_ + removed_;
    }
    return true;
}

} // namespace orbicle
