/*
 * Tests a packer that places labels along a line. The line is closed when the first constructor
 * argument is 2π, and open between 0 and 100 when that argument is 0 and the bounds are 0 and 100.
 * Each test builds its items with item(), calls pack(), and asserts fits() on the result before it
 * reads any positions. setTierCount(1) holds every label to one tier. A packer left at its default
 * stacked labels up to tier 2 or higher.
 */
#include "core/map/standard/label_ring_packer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orbicle {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Every slot of half gets the same half-width, so a label is equally wide whatever tier it lands
// in. tierCost defaults to 1.0, which makes raising a label costly unless a test lowers it.
LabelRingPacker::Item item(double preferred, double half, double tierCost = 1.0) {
    LabelRingPacker::Item it;
    it.preferred = preferred;
    it.half.fill(half);
    it.tierCost = tierCost;
    return it;
}

TEST(LabelRingPacker, SparseLabelsStayAtTheirSites) {
    LabelRingPacker packer(kTwoPi, 0, 0);
    std::vector<LabelRingPacker::Item> items;
    for (int i = 0; i < 12; ++i)
        items.push_back(item(i * kTwoPi / 12, 0.1));
    const auto placed = packer.pack(items);
    ASSERT_TRUE(packer.fits(items, placed));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(placed[i].position, items[i].preferred, 1e-12);
        EXPECT_EQ(placed[i].tier, 0);
    }
}

// Five labels of half-width 0.05 touch when their centres are 0.1 apart, so they span 0.4. Centred
// on the site this gives 0.8, 0.9, 1.0, 1.1, 1.2, which keeps the input order and leaves the third
// label on the site.
TEST(LabelRingPacker, ACrowdSpreadsAroundItsSiteInOrder) {
    LabelRingPacker packer(kTwoPi, 0, 0);
    packer.setTierCount(1);
    const std::vector<LabelRingPacker::Item> items(5, item(1.0, 0.05));
    const auto placed = packer.pack(items);
    ASSERT_TRUE(packer.fits(items, placed));
    for (std::size_t i = 1; i < placed.size(); ++i)
        EXPECT_NEAR(placed[i].position - placed[i - 1].position, 0.1, 1e-9);
    EXPECT_NEAR(placed[2].position, 1.0, 1e-9) << "the middle label stays on the site";
}

TEST(LabelRingPacker, LabelsMeetAcrossTheEndOfAClosedLine) {
    LabelRingPacker packer(kTwoPi, 0, 0);
    packer.setTierCount(1);
    const std::vector<LabelRingPacker::Item> items = {item(0.01, 0.05), item(kTwoPi - 0.01, 0.05)};
    const auto placed = packer.pack(items);
    ASSERT_TRUE(packer.fits(items, placed));
    // The sites are 0.02 apart across zero, closer than the 0.1 two labels need. Adding 2·2π keeps
    // the fmod argument positive, so apart is the forward distance from label 1 to label 0 through
    // the end of the line.
    const double apart = std::fmod(placed[0].position - placed[1].position + 2 * kTwoPi, kTwoPi);
    EXPECT_NEAR(apart, 0.1, 1e-9);
}

TEST(LabelRingPacker, TiersTakeACrowdWhereOneTierCannot) {
    // Twenty labels at one site need two radians in one tier; stacked in tiers they need far
    // less, their leaders passing between the labels of the lower tiers.
    const std::vector<LabelRingPacker::Item> items(20, item(2.0, 0.05, 0.02));
    // One tier: 20 labels of width 0.1 leave 19 gaps of 0.1, so the span is 1.9. The low tierCost
    // of 0.02 makes raising labels cheap for the three-tier packer.
    LabelRingPacker oneTier(kTwoPi, 0, 0);
    oneTier.setTierCount(1);
    LabelRingPacker threeTiers(kTwoPi, 0, 0);
    threeTiers.setLeaderHalfGap({0.005, 0.005, 0.005});
    const auto flat = oneTier.pack(items);
    const auto stacked = threeTiers.pack(items);
    ASSERT_TRUE(threeTiers.fits(items, stacked));
    const auto spanOf = [](const std::vector<LabelRingPacker::Placement>& p) {
        return p.back().position - p.front().position;
    };
    EXPECT_NEAR(spanOf(flat), 1.9, 1e-9);
    EXPECT_LT(spanOf(stacked), 0.8 * spanOf(flat));
    int highest = 0;
    for (const auto& p : stacked)
        highest = std::max(highest, p.tier);
    EXPECT_GE(highest, 2);
}

TEST(LabelRingPacker, AnOpenLineKeepsItsBounds) {
    LabelRingPacker packer(0, 0, 100);
    packer.setTierCount(1);
    const std::vector<LabelRingPacker::Item> items = {item(1, 5), item(2, 5), item(99, 5)};
    const auto placed = packer.pack(items);
    ASSERT_TRUE(packer.fits(items, placed));
    // The label at 1 is pushed in to 5, half a width from the lower bound. The one at 2 must sit a
    // full width of 10 further, at 15. The one at 99 is pulled back to 95.
    EXPECT_DOUBLE_EQ(placed[0].position, 5);
    EXPECT_DOUBLE_EQ(placed[1].position, 15);
    EXPECT_DOUBLE_EQ(placed[2].position, 95);
    // Too many for the line: reported, not hidden.
    const std::vector<LabelRingPacker::Item> crowd(12, item(50, 5));
    EXPECT_FALSE(packer.fits(crowd, packer.pack(crowd)));
}

} // namespace
} // namespace orbicle
