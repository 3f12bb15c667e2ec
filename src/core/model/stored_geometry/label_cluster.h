#pragma once

#include "core/model/geometry_types.h"
#include "core/model/stored_geometry/map_frame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orbicle {

class MarkerObject;

/// A group of labels that crowd each other, grown from one freshly placed label and spread
/// apart so that they no longer overlap.
class LabelCluster {
  public:
    LabelCluster(const MapFrame& frame, MarkerObject& seed);

    /// Which objects of the candidate order may join.
    using Admits = std::function<bool(const MarkerObject&)>;

    /// Pass after pass, adds every admitted candidate whose label interferes with a member's,
    /// visiting the candidates in `order` starting at index `first` and wrapping around; after
    /// each pass that added members the cluster is arranged again. Stops after a pass that
    /// adds nothing.
    void gather(std::span<MarkerObject* const> order, std::size_t first, const Admits& admits);

    /// Spreads the members apart: re-places each by default, then pushes crowded labels away
    /// from the middle (circular) or stacks them away from the sequence line (linear).
    void arrange();

    /// Every area the members covered before and after they were arranged.
    const Rect& repaintArea() const { return repaint_; }

  private:
    /// The geometry placeLabel gives a member, which stays the same while it is in the
    /// cluster (the label box keeps its size when members move).
    struct Placement {
        Point sitePoint;
        Point elbowPoint;
        Point labelPoint;
        Rect bounds;
        std::uint16_t alignment = 0;
    };
    struct Member {
        MarkerObject* object = nullptr;
        std::int64_t position = 0;
        std::size_t placement = kNotPlaced; ///< index into placements_
    };
    static constexpr std::size_t kNotPlaced = SIZE_MAX;

    void join(MarkerObject& object, std::int64_t position);
    /// Moves a member to where placeLabel puts it, placing it once and copying after that.
    void placeByDefault(Member& member);
    void arrangeCircular(int sigma);
    void arrangeLinear(int sigma);
    /// How far the label of the member further along the plasmid (`later`) reaches into the
    /// label of `earlier`, in the direction the labels run.
    std::int32_t overlap(std::size_t earlier, std::size_t later, int sigma) const;
    void moveOnCircle(MarkerObject& member, std::int32_t dy);
    void moveVertically(MarkerObject& member, std::int32_t dy);
    void addMembersToRepaintArea();

    MapFrame frame_;
    std::vector<Member> members_;
    std::vector<Placement> placements_;
    Rect repaint_;
};

} // namespace orbicle
