#pragma once

#include "core/model/feature.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orbicle {

/// A list of features kept as its differences from another list, the one a plasmid holds now.
/// A sequence edit moves most features without touching their texts: such a feature keeps
/// only its place in the other list and its positions, so a kept list of a richly annotated
/// genome costs a few dozen bytes a feature. Features without a counterpart (pieces of a cut
/// feature, features the edit dropped) are kept whole.
class FeatureListDelta {
  public:
    FeatureListDelta() = default;
    /// `kept` described against `reference`.
    static FeatureListDelta between(const std::vector<Feature>& kept,
                                    const std::vector<Feature>& reference);
    /// The kept list again, given the same reference.
    std::vector<Feature> rebuild(const std::vector<Feature>& reference) const;

  private:
    static constexpr std::uint32_t kWhole = UINT32_MAX;

    struct Entry {
        std::uint32_t counterpart = kWhole; ///< index into the reference, or kWhole
        std::array<std::int32_t, Feature::kMaxPositions> positions{};
        std::uint32_t count = 0;
        std::int32_t complement = 0;
    };

    std::vector<Entry> entries_;
    std::vector<Feature> whole_; ///< the features kept whole, in list order
};

} // namespace orbicle
