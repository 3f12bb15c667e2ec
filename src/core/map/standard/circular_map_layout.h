#pragma once

#include "core/map/standard/label_grouping.h"
#include "core/map/standard/map_layout.h"

#include <cstdint>
#include <vector>

namespace orbicle {

class MapLayoutContext;
struct LabelSeed;

/// The standard layout of a circular map: the backbone centred on the page with the largest
/// radius that keeps the labels around it on the page.
class CircularMapLayout {
  public:
    explicit CircularMapLayout(MapLayoutContext& context);

    MapLayout layOut();

  private:
    /// The radii of one attempt, all derived from the backbone radius.
    struct Rings {
        double backbone = 0;
        double bandWidth = 0;
        double ringStep = 0;
        double bandsOuter = 0; ///< outer edge of ring 0
        double innermost = 0;  ///< inner edge of the innermost ring
        double bracket = 0;    ///< where a group's sites are joined
        double elbow = 0;      ///< where leaders leave their radial start
        double labels = 0;     ///< tangent radius of the first tier of labels
        double tierStep = 0;
        // The reading tracks inside the innermost ring: the ORF lanes from `orfOuter` inward,
        // then the GC plot swinging `gcSwing` about `gcBase`.
        double orfOuter = 0;
        double orfLaneStep = 0;
        double gcBase = 0;
        double gcSwing = 0;
        double insideTracks = 0; ///< the ticks and the title lie inside this
    };

    /// Lays out with the backbone at `radius`; returns whether everything stayed on the page.
    bool attempt(std::int32_t radius, MapLayout& layout);
    Rings ringsFor(double radius) const;
    void placeBands(const Rings& rings, MapLayout& layout, std::vector<LabelSeed>& outside,
                    std::vector<double>& siteRadii) const;
    /// The labels of the markers and of the feature names written outside their bands.
    void placeLabels(const Rings& rings, const std::vector<LabelSeed>& bandSeeds,
                     const std::vector<double>& siteRadii, MapLayout& layout);
    void placeReadingTrackRings(Rings& rings) const;
    void placeOrfs(const Rings& rings, MapLayout& layout) const;
    void placeGcPlot(const Rings& rings, MapLayout& layout) const;
    void placeTicksAndTitle(const Rings& rings, MapLayout& layout) const;
    LabelRingPacker::Item itemOf(const LabelCandidate& candidate, const Rings& rings) const;

    MapLayoutContext& context_;
    Point center_;
    double lastOverflow_ = 0; ///< how far the last attempt's drawing poked out of the page
};

} // namespace orbicle
