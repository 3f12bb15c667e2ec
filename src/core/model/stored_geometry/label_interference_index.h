#pragma once

#include "core/model/geometry_types.h"
#include "core/model/stored_geometry/map_frame.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orbicle {

class MarkerObject;

/// Answers "does this label interfere with any label of the set?" for a growing set of
/// labels in one half of the map, in about logarithmic time, with exactly the answers of
/// testing the label against every member with labelsInterfere. Every label that will be
/// added or asked about is named up front, and none may move while the index is in use.
class LabelInterferenceIndex {
  public:
    LabelInterferenceIndex(const MapFrame& frame, bool firstHalf,
                           std::span<const MarkerObject* const> labels);

    void add(const MarkerObject& label);
    /// Whether `label` (in the index's half, and not in the set) interferes with a member.
    bool interferesWithAny(const MarkerObject& label) const;

  private:
    /// Prefix maxima over ranks, raised as members arrive.
    class MaxTree {
      public:
        explicit MaxTree(std::size_t size) : tree_(size + 1, kNone) {}
        void raise(std::size_t rank, std::int64_t value);
        /// Maximum over ranks 0 .. end-1; kNone when there is none.
        std::int64_t below(std::size_t end) const;
        static constexpr std::int64_t kNone = INT64_MIN;

      private:
        std::vector<std::int64_t> tree_;
    };

    std::int64_t orderKey(std::int64_t position, std::int32_t top) const;
    bool outOfOrderWithAny(std::int64_t key, std::int32_t top) const;
    bool areaOverlapsAny(const Rect& area) const;
    bool areaOverlapsIn(std::size_t node, std::size_t first, std::size_t last, std::size_t end,
                        const Rect& area) const;

    MapFrame frame_;
    int sigma_;
    std::vector<std::int64_t> positions_; // sorted, unique; every label's position
    std::vector<char> positionTaken_;
    std::vector<std::int32_t> tops_; // sorted, unique; every label's top edge
    std::vector<char> topTaken_;
    // Order keys of the members by the rank of their tops: maxima of the key and of the
    // negated key, counted from the top down and (mirrored) from the bottom up.
    MaxTree maxKeyAbove_, negKeyAbove_, maxKeyBelow_, negKeyBelow_;
    // Member areas by the rank of their top edge: a segment tree of the lowest bottom, the
    // leftmost left and the rightmost right edge below each range, and the areas themselves
    // chained per rank.
    std::vector<std::int32_t> areaTops_; // sorted, unique
    std::size_t leaves_ = 1;
    std::vector<std::int32_t> lowestBottom_;
    std::vector<std::int32_t> leftmostLeft_;
    std::vector<std::int32_t> rightmostRight_;
    std::vector<std::int32_t> firstArea_;
    std::vector<std::int32_t> nextArea_;
    std::vector<Rect> areas_;
};

} // namespace orbicle
