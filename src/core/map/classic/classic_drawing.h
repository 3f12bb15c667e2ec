#pragma once

#include "core/map/plasmid_layout.h"

namespace orbicle {

/// The classic map of a plasmid: its objects drawn where their stored geometry puts them,
/// hit-tested by their own boxes, in stored map units.
class ClassicDrawing : public MapDrawing {
  public:
    ClassicDrawing(const PlasmidManager& plasmid, bool geometricArcs);

    Rect fitBounds() const override;
    Rect usable() const override { return fitBounds(); }
    Rect drawnBounds() const override { return extent_; }
    void draw(Canvas& canvas) const override;
    const ObjectBase* objectAt(Point point) const override;
    std::vector<std::string> groupNamesAt(Point) const override { return {}; }
    std::vector<Rect> boxesOf(const ObjectBase& object) const override;
    Rect bandBoxOf(const ObjectBase& object) const override;
    std::vector<MapGroup> groups() const override { return {}; }
    std::int32_t toStoredDistance(std::int32_t distance) const override { return distance; }

  private:
    const PlasmidManager& plasmid_;
    bool geometricArcs_;
    Rect extent_;
};

} // namespace orbicle
