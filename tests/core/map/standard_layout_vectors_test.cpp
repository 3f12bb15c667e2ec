// The standard layout on real vectors with every feature and every single cutter labelled,
// checked from its geometry at the two picture sizes people use most.
#include "core/map/labelled_vectors.h"
#include "core/map/map_geometry_checks.h"
#include "core/map/standard/map_layout_engine.h"
#include "core/model/fixed_text_measurer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbicle {
namespace {

/// A picture's page in map units: its shorter side is nine inches, as pictures are drawn.
MapPageSpec pictureOf(int width, int height) {
    // The scale makes the shorter side 12960 units: 640 x 480 gives 27 units a pixel and a 17280 x
    // 12960 page, while 1200 x 1200 gives 12960 square.
    const double scale = 12960.0 / std::min(width, height);
    MapPageSpec page;
    page.area = {0, 0, std::int32_t(width * scale), std::int32_t(height * scale)};
    return page;
}

// Each of the four vectors is laid out at both picture sizes, and the circular rules are checked
// on the result.
TEST(StandardLayoutVectors, EveryRuleHoldsOnRealVectors) {
    const FixedTextMeasurer& measurer = FixedTextMeasurer::instance();
    for (const char* file :
         {"pUC19.gb", "pBR322.gb", "pBAD30.gb", "addgene-plasmid-39296-sequence-49545.gbk"}) {
        const auto plasmid = test::labelledVector(file, &measurer);
        for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1200, 1200}}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            const MapLayout layout = layOutMap(*plasmid, measurer, pictureOf(width, height));
            const auto faults = test::circularLayoutFaults(layout, *plasmid);
            // A summary line per layout is printed to standard output whether or not faults are
            // found.
            std::cout << file << " " << width << " R=" << layout.radius
                      << " labels=" << layout.labels.size() << " groups=" << layout.groups().size()
                      << " bands=" << layout.bands.size() << " rings=" << layout.ringCount
                      << " faults=" << faults.size() << "\n";
            // Only the first 8 faults become failures; the printed line still counts them all.
            for (std::size_t i = 0; i < faults.size() && i < 8; ++i)
                ADD_FAILURE() << faults[i];
        }
    }
}

// The vectors are loaded as circular and then switched to linear before layout, so the same
// features are checked under the linear rules at 640 x 480 and at 1200 x 800 (16.2 units a pixel,
// 19440 x 12960).
TEST(StandardLayoutVectors, LinearMapsKeepTheirRulesToo) {
    const FixedTextMeasurer& measurer = FixedTextMeasurer::instance();
    for (const char* file : {"pBR322.gb", "pBAD30.gb"}) {
        auto plasmid = test::labelledVector(file, &measurer);
        plasmid->linear = true;
        for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1200, 800}}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(width));
            const MapLayout layout = layOutMap(*plasmid, measurer, pictureOf(width, height));
            const auto faults = test::linearLayoutFaults(layout, *plasmid);
            for (std::size_t i = 0; i < faults.size() && i < 8; ++i)
                ADD_FAILURE() << faults[i];
            // A linear map must always draw position ticks as its ruler.
            EXPECT_FALSE(layout.ticks.empty()) << "a ruler";
        }
    }
}

} // namespace
} // namespace orbicle
