#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace orbicle {

/// Spreads labels along one line of positions (the angle around a circular map, or x along a
/// linear one) so that they keep the order of their sites and do not overlap, stacking crowded
/// labels in tiers: a label in tier t sits outside the labels of tiers 0 .. t-1, and its leader
/// passes between them. Each label has a half extent per tier (the room its box needs there)
/// and every tier below its own leaves a leader gap.
///
/// First every label is spread in one tier; each run of labels that pushed each other further
/// than stacking costs (the items' tierCost) is then dealt out over two or three tiers in turn.
/// Positions are spread as little as the extents allow: a forward pass that pushes labels on
/// and a backward pass that pushes them back are averaged, which keeps every separation and
/// centres crowded runs on their sites; on an open line the result is then held between the
/// leftmost and the rightmost arrangement that keep the bounds.
/// Cost: O(n x tiers) for n labels given in position order.
class LabelRingPacker {
  public:
    static constexpr int kMaxTiers = 4;

    struct Item {
        double preferred = 0; ///< the site's position
        /// Half the room the label's box needs in each tier.
        std::array<double, kMaxTiers> half{};
        /// What moving up a tier costs, in position units (the depth it adds outward).
        double tierCost = 0;
    };

    struct Placement {
        double position = 0;
        int tier = 0;
    };

    /// A closed line of length `period` (2 pi for angles), or an open one when `period` is 0
    /// with positions kept inside [lowest, highest].
    LabelRingPacker(double period, double lowest, double highest);

    /// Half the gap a leader needs in each tier.
    void setLeaderHalfGap(const std::array<double, kMaxTiers>& halfGap) { leaderHalf_ = halfGap; }
    /// How many tiers may be used (1 .. kMaxTiers); all unless set.
    void setTierCount(int tiers);

    /// Places items given in ascending preferred position (on a closed line, in [0, period)).
    /// On a closed line the result positions may lie outside [0, period); they are meant
    /// modulo the period.
    std::vector<Placement> pack(const std::vector<Item>& items) const;

    /// Whether the placements keep every separation, including the one across the end of a
    /// closed line and the bounds of an open one.
    bool fits(const std::vector<Item>& items, const std::vector<Placement>& placed) const;

  private:
    std::vector<int> chooseTiers(const std::vector<Item>& items, std::size_t first) const;
    double halfAt(const Item& item, int itemTier, int level) const;
    /// Positions pushed on from the first label (`forwards`) or back from the last, starting
    /// from the sites, or from the line's end when `fromSites` is false.
    std::vector<double> sweep(const std::vector<Item>& items, const std::vector<int>& tiers,
                              std::size_t first, bool forwards, bool fromSites) const;
    std::vector<double> spread(const std::vector<Item>& items, const std::vector<int>& tiers,
                               std::size_t first) const;
    std::size_t cutIndex(const std::vector<Item>& items) const;
    double unwrapped(const std::vector<Item>& items, std::size_t index, std::size_t first) const;

    double period_;
    double lowest_;
    double highest_;
    int tiers_ = kMaxTiers;
    std::array<double, kMaxTiers> leaderHalf_{};
};

} // namespace orbicle
