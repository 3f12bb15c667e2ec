#pragma once

#include "gui/app/plasmid_undo_command.h"

#include <cstdint>
#include <vector>

namespace orbicle {

/// Moving plain texts by an offset. It keeps only which texts moved and how far; moving the
/// same texts again merges into the same step.
class MoveTextsCommand final : public PlasmidUndoCommand {
  public:
    /// `indices` are the moved texts' places in the object list.
    MoveTextsCommand(PlasmidDocument& document, std::vector<std::size_t> indices, std::int32_t dx,
                     std::int32_t dy);

    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override;

  protected:
    void revert() override { moveBy(-dx_, -dy_); }
    void apply() override { moveBy(dx_, dy_); }
    void notifyViews() override;

  private:
    static constexpr int kId = 2;
    void moveBy(std::int32_t dx, std::int32_t dy);

    std::vector<std::size_t> indices_;
    std::int32_t dx_;
    std::int32_t dy_;
    Rect oldArea_;
    Rect newArea_;
};

} // namespace orbicle
