#pragma once

#include "core/model/marker_object.h"

#include <cstdint>
#include <vector>

namespace orbicle {

/// Arrowhead placement of an arc.
enum ArcArrowheads : std::int32_t {
    kArrowNone = 0,
    kArrowClockwise = 1,
    kArrowAntiClockwise = 2,
    kArrowBoth = 3
};

/// One circle edge of an arc outline: the bounding square of its circle and its end points.
struct ArcEdge {
    TRect square;
    TPoint start;
    TPoint end;
};

/// The outline of an arc as the last layout computed it; never stored.
struct ArcGeometry {
    std::vector<TPoint> polygon;
    TRect box;
    TPoint center;
    std::int32_t radius = 0;
    bool linearLayout = false;
    bool drawnAsFragment = false;
    ArcEdge innerEdge;
    ArcEdge outerEdge;
    ArcEdge centerLine;
    ArcEdge arrowOuterLine;
    ArcEdge arrowInnerLine;
};

/// A labelled region drawn as a band along the plasmid; `position` is its first base.
class ArcObject : public MarkerObject {
  public:
    ArcObject() = default;
    ArcObject(StyleText label, std::int32_t firstBase, std::int32_t basePairs,
              std::int32_t arrowKind = kArrowNone, FontDescr baseFont = {})
        : MarkerObject(std::move(label), firstBase, std::move(baseFont)), length(basePairs),
          arrowheads(arrowKind) {}

    std::unique_ptr<ObjectBase> Clone() const override;
    ObjectKind Kind() const override { return ObjectKind::Arc; }
    std::string Describe() const override;
    bool HitTest(TPoint point) const override;
    TRect GetBounds() const override;
    std::string GetNumberSuffix() const override;
    std::int32_t GetMiddle() const override { return position + length / 2; }
    /// Last base pair the arc covers.
    std::int32_t LastBase() const { return position + length - 1; }

    std::int32_t length = 0;
    std::int32_t fill = 0;
    std::int32_t width = 144;
    std::int32_t arrowheads = kArrowNone;
    std::int32_t arrowheadWidth = 200;
    ColorRef color = kWhite;
    ArcGeometry geometry;
};

} // namespace orbicle
