#pragma once

#include "core/map/standard/label_grouping.h"
#include "core/map/standard/map_layout.h"

#include <cstdint>
#include <vector>

namespace orbicle {

class MapLayoutContext;
struct LabelSeed;

/// The standard layout of a linear map: the sequence line across the page, feature bands on
/// rows from it downward, labels above in tiers, a ruler below and the title on top, the whole
/// centred on the page.
class LinearMapLayout {
  public:
    explicit LinearMapLayout(MapLayoutContext& context);

    MapLayout layOut();

  private:
    /// One layout with the sequence line at `lineY`, labels in at most `tiers` tiers.
    MapLayout build(std::int32_t lineY, int tiers);
    double xOf(double position) const;
    void placeBands(std::int32_t lineY, MapLayout& layout, std::vector<LabelSeed>& outside) const;
    /// The labels of the markers and of the feature names written outside their bands.
    void placeLabels(std::int32_t lineY, int tiers, const std::vector<LabelSeed>& bandSeeds,
                     MapLayout& layout);
    void placeRuler(MapLayout& layout) const;
    void placeTitle(MapLayout& layout) const;

    MapLayoutContext& context_;
    double left_ = 0;
    double right_ = 0;
};

} // namespace orbicle
