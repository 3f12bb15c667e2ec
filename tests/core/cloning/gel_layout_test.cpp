/*
 * Tests layOutGel, which places a ladder lane and sample lanes with band height following the log
 * of fragment length. Also tests ladderNamed, which returns a built-in ladder or parses a comma
 * list.
 */
#include "core/cloning/gel_layout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

TEST(GelLayout, BandsRunByTheLogOfTheirLength) {
    const GelLadder ladder{"ladder", {10000, 1000, 100}};
    // The ladder becomes lane 0 and the sample lane 1.
    const GelLayout gel = layOutGel(ladder, {{"sample", {5000, 500}}}, 400, 600);
    ASSERT_EQ(gel.lanes.size(), 2u);
    const std::vector<GelBand>& marks = gel.lanes[0].bands;
    ASSERT_EQ(marks.size(), 3u);
    // Each tenfold step of length runs the same distance.
    EXPECT_NEAR(marks[1].y - marks[0].y, marks[2].y - marks[1].y, 1e-9);
    const std::vector<GelBand>& bands = gel.lanes[1].bands;
    ASSERT_EQ(bands.size(), 2u);
    // 5000 bp lies log10(2) of a decade below 10000 bp.
    EXPECT_NEAR(bands[0].y, marks[0].y + std::log10(2.0) * (marks[1].y - marks[0].y), 1e-9);
    EXPECT_GT(marks[0].y, gel.wellY);
    EXPECT_LT(marks[2].y, gel.runEnd);
}

TEST(GelLayout, FragmentsThatRunTogetherMakeOneThickerBand) {
    // The zero-length fragment makes no band, and the three sizes near 3000 merge into one band
    // listing them, so five sizes give two bands.
    const GelLayout gel =
        layOutGel(oneKbLadder(), {{"digest", {3000, 2990, 2980, 600, 0}}}, 400, 600);
    const std::vector<GelBand>& bands = gel.lanes[1].bands;
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].sizes, (std::vector<std::int32_t>{3000, 2990, 2980}));
    EXPECT_GT(bands[0].thickness, bands[1].thickness);
    EXPECT_EQ(bands[1].sizes, std::vector<std::int32_t>{600});
}

TEST(GelLadder, NamesBuiltInLaddersAndReadsTheUsersOwn) {
    EXPECT_EQ(ladderNamed("1kb")->sizes.front(), 10000);
    EXPECT_EQ(ladderNamed("100bp")->sizes.back(), 100);
    // A custom list comes back sorted from long to short, with the repeated 500 kept once.
    EXPECT_EQ(ladderNamed("500,3000,1000,500")->sizes,
              (std::vector<std::int32_t>{3000, 1000, 500}));
    // Rejected: empty text, a trailing or empty item, a negative size, a unit suffix, and a size
    // too large for an int32_t.
    for (const char* bad : {"", "1kb,", "10,-5", "2kbp", "5000000000", "1,,2"})
        EXPECT_FALSE(ladderNamed(bad)) << bad;
}

} // namespace
} // namespace orbicle
