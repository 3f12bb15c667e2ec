// The area a drawing of the plasmid covers.
#include "core/map/classic/map_extent.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <limits>

namespace orbicle {
namespace {

// The half side is the radius plus the whole line width: 1000 + 40 = 1040. Around the centre (100,
// −200) this gives left −940, right 1140, top −1240 and bottom 840.
TEST(MapExtent, EmptyPlasmidIsTheSquareAroundTheCircle) {
    PlasmidManager plasmid;
    plasmid.center = {100, -200};
    plasmid.options.radius = 1000;
    plasmid.options.plasmidLineWidth = 40;
    EXPECT_EQ(mapExtent(plasmid), (Rect{-940, -1240, 1140, 840}));
}

TEST(MapExtent, ObjectsBeyondTheCircleEnlargeIt) {
    PlasmidManager plasmid; // radius 1728, line 20: square of half side 1748
    auto text = std::make_unique<TextObject>(StyleText("far"));
    text->bounds = {-3000, -100, -2500, 100};
    plasmid.appendStored(std::move(text));

    auto marker = std::make_unique<MarkerObject>(StyleText("m"), 10);
    marker->bounds = {1900, -2200, 2300, -1900};
    marker->labelPoint = {1850, -2050};
    // The leader runs from (1850, −2050) to (500, −1800). Even grown by 5 it stays inside the box
    // the other objects give.
    marker->sitePoint = {500, -1800};
    plasmid.appendStored(std::move(marker));

    auto arc = std::make_unique<ArcObject>(StyleText("a"), 10, 20);
    arc->bounds = {-100, 1000, 100, 1200};
    arc->labelPoint = arc->sitePoint = {0, 1100};
    arc->geometry.box = {-500, 1600, 500, 1990};
    plasmid.appendStored(std::move(arc));

    // Left from the text, top from the marker's label box, right from it too, bottom from
    // the arc's band.
    EXPECT_EQ(mapExtent(plasmid), (Rect{-3000, -2200, 2300, 1990}));
}

TEST(MapExtent, MarkerLeaderIsGrownByFive) {
    PlasmidManager plasmid;
    plasmid.options.radius = 10;
    plasmid.options.plasmidLineWidth = 0;
    auto marker = std::make_unique<MarkerObject>(StyleText("m"), 10);
    marker->bounds = {0, 0, 10, 10};
    marker->labelPoint = {0, 5};
    marker->sitePoint = {-100, 50};
    plasmid.appendStored(std::move(marker));
    // The leader from (0, 5) to (−100, 50) is grown by 5 to [−105, 0, 5, 55]. Its union with the
    // circle [−10, −10, 10, 10] and the label [0, 0, 10, 10] is [−105, −10, 10, 55].
    EXPECT_EQ(mapExtent(plasmid), (Rect{-105, -10, 10, 55}));
}

TEST(MapExtent, HugeRadiusFromAFileDoesNotOverflow) {
    PlasmidManager plasmid;
    // The radius plus the line width lies beyond the int32 range, so both sides must come out
    // clamped to the type's limits rather than wrapped.
    plasmid.options.radius = std::numeric_limits<std::int32_t>::max();
    plasmid.options.plasmidLineWidth = 100;
    const Rect extent = mapExtent(plasmid);
    EXPECT_EQ(extent.left, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(extent.right, std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace orbicle
