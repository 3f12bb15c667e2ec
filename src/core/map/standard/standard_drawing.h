#pragma once

#include "core/map/plasmid_layout.h"
#include "core/map/standard/map_layout.h"

namespace orbicle {

/// An open reading frame as its tip on the map: "ORF 1626..2486 (-1), 286 aa" (bases counted
/// from 1, the first above the last only across the origin) and the protein in lines of 60.
std::string describeOrf(const OpenReadingFrame& orf);

/// The standard map of a plasmid laid out for one page: drawn, bounded and hit-tested by the
/// layout made for that page, in the page's map units.
class StandardDrawing : public MapDrawing {
  public:
    StandardDrawing(MapLayout layout, const TextMeasurer& measurer)
        : layout_(std::move(layout)), measurer_(measurer) {}

    Rect fitBounds() const override { return layout_.page; }
    Rect usable() const override { return layout_.usable; }
    Rect drawnBounds() const override { return layout_.drawingBounds(); }
    void draw(Canvas& canvas) const override;
    const ObjectBase* objectAt(Point point) const override { return layout_.objectAt(point); }
    std::vector<std::string> groupNamesAt(Point point) const override;
    std::string orfTipAt(Point point) const override;
    std::vector<Rect> boxesOf(const ObjectBase& object) const override {
        return layout_.boxesOf(object);
    }
    Rect bandBoxOf(const ObjectBase& object) const override;
    std::vector<MapGroup> groups() const override;
    std::int32_t toStoredDistance(std::int32_t distance) const override {
        return layout_.toStoredDistance(distance);
    }

    const MapLayout& layout() const { return layout_; }

  private:
    MapLayout layout_;
    const TextMeasurer& measurer_;
};

} // namespace orbicle
