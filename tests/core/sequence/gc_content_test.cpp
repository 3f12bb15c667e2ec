/*
 * Tests GC counting over whole texts, over ranges that may run past the end back to the start, and
 * over sliding windows on linear and circular sequences. A GcCount holds the count of G, C and S
 * first and the count of known bases second.
 */
#include "core/sequence/gc_content.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

TEST(GcContent, CountsKnownBasesOnly) {
    // G, C and S make 3; with A, T, W and U they make 7 known bases, while N, R, X and - count as
    // neither.
    EXPECT_EQ(countGc("GCSATWUNRX-"), (GcCount{3, 7}));
    EXPECT_EQ(countGc("gcat"), (GcCount{2, 4}));
    EXPECT_DOUBLE_EQ(countGc("GGGA").percent(), 75.0);
    // With no known base the percent is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(countGc("NNN").percent(), 0.0);
}

TEST(GcContent, RangesRunAcrossTheOrigin) {
    const std::string bases = "GGAATTCC";
    // From 6 for 4 bases reads positions 6, 7, 0 and 1, that is CCGG, so 4 of 4.
    EXPECT_EQ(countGc(bases, 6, 4), (GcCount{4, 4}));
    EXPECT_EQ(countGc(bases, 2, 4), (GcCount{0, 4}));
    // A length past the sequence stops at its 8 bases; a start outside 0..7 gives an empty count.
    EXPECT_EQ(countGc(bases, 0, 20), (GcCount{4, 8}));
    EXPECT_EQ(countGc(bases, 8, 1), GcCount{});
    EXPECT_EQ(countGc(bases, -1, 2), GcCount{});
}

TEST(GcContent, SlidingWindows) {
    using W = GcWindow;
    // A GcWindow is start, length and count; on a circle the window at 3 wraps to read A then G.
    EXPECT_EQ(gcWindows("GGAA", 2, 1, Topology::Circular),
              (std::vector<W>{{0, 2, {2, 2}}, {1, 2, {1, 2}}, {2, 2, {0, 2}}, {3, 2, {1, 2}}}));
    EXPECT_EQ(gcWindows("GGAA", 2, 1, Topology::Linear),
              (std::vector<W>{{0, 2, {2, 2}}, {1, 2, {1, 2}}, {2, 2, {0, 2}}}));
    EXPECT_EQ(gcWindows("GGAAC", 2, 3, Topology::Linear),
              (std::vector<W>{{0, 2, {2, 2}}, {3, 2, {1, 2}}}));
    // With step 3 the next start, 6, lies past the 5 bases, so the circle adds no wrapped window.
    EXPECT_EQ(gcWindows("GGAAC", 2, 3, Topology::Circular),
              (std::vector<W>{{0, 2, {2, 2}}, {3, 2, {1, 2}}}));
    // A window longer than the text shrinks to its 3 bases.
    EXPECT_EQ(gcWindows("GCA", 10, 5, Topology::Linear), (std::vector<W>{{0, 3, {2, 3}}}));
    EXPECT_TRUE(gcWindows("GCA", 0, 1, Topology::Linear).empty());
    EXPECT_TRUE(gcWindows("GCA", 1, 0, Topology::Linear).empty());
    EXPECT_TRUE(gcWindows("", 1, 1, Topology::Linear).empty());
}

} // namespace
} // namespace orbicle
