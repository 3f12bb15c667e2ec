#pragma once

#include "gui/app/state_swap_command.h"

#include <cstdint>
#include <string>

namespace orbicle {

/// Where an edit changes the bases: a stretch replaced by other bases, a rotation that makes
/// another base the first, or nothing (the topology alone).
struct BaseChange {
    enum class Kind { None, Splice, Rotation };
    Kind kind = Kind::None;
    std::int32_t at = 0;           ///< first base of the stretch, or the new first base
    std::int32_t removedCount = 0; ///< bases taken out at `at` (a splice)

    static BaseChange none() { return {}; }
    static BaseChange splice(std::int32_t at, std::int32_t removedCount) {
        return {Kind::Splice, at, removedCount};
    }
    static BaseChange rotation(std::int32_t firstBase) { return {Kind::Rotation, firstBase, 0}; }
};

/// An edit of the sequence or the topology. It keeps the bases the edit removed and inserted,
/// never the whole sequence, with the features and copies of the map objects as they were.
/// Bases typed, or deleted one after another, merge into one step.
class SequenceEditCommand final : public StateSwapCommand {
  public:
    /// The merge id of typing and deleting bases in the sequence editor.
    static constexpr int kTypingId = 1;

    /// Made just before the edit; `change` says where the bases change.
    SequenceEditCommand(PlasmidDocument& document, const QString& text, BaseChange change,
                        int mergeId = -1);
    /// Takes note of the bases the edit inserted; called once the edit succeeded.
    void finish();

    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void revert() override;
    void apply() override;

  private:
    void spliceBases(const std::string& out, const std::string& in);
    void rotateBases(bool back);

    BaseChange change_;
    int mergeId_;
    std::int32_t lengthBefore_ = 0;
    std::string removed_;
    std::string inserted_;
};

} // namespace orbicle
