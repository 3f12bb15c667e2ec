/*
 * Checks how MatchList orders entries and turns away repeats, and that insertAll in batches ends
 * with the same contents as inserting one entry at a time. Both are compared with a reference list
 * built from the same entries.
 */
#include "reference_site_search.h"

#include "core/model/match_list.h"

#include <gtest/gtest.h>

#include <random>

namespace orbicle {
namespace {

std::vector<EnzymeMatch> contents(const MatchList& list) {
    std::vector<EnzymeMatch> matches;
    list.forEach([&](const EnzymeMatch& m) { matches.push_back(m); });
    return matches;
}

// Read from the expected list, entries are ordered by the second field and then by site length,
// and equal keys keep their insertion order. An exact repeat is refused, and insert returns false
// for it.
TEST(MatchList, OrderTiesAndDuplicates) {
    MatchList list;
    EXPECT_TRUE(list.insert({0, 5, 6}, 6));
    EXPECT_TRUE(list.insert({1, 5, 5}, 4));
    EXPECT_TRUE(list.insert({2, 5, 7}, 4)); // ties with enzyme 1: after it
    EXPECT_TRUE(list.insert({3, 2, 2}, 8));
    EXPECT_FALSE(list.insert({1, 5, 5}, 4));
    EXPECT_TRUE(list.insert({1, 5, 6}, 4)); // differs in the cut
    EXPECT_EQ(contents(list),
              (std::vector<EnzymeMatch>{{3, 2, 2}, {1, 5, 5}, {2, 5, 7}, {1, 5, 6}, {0, 5, 6}}));
}

TEST(MatchList, BulkInsertEqualsOneByOne) {
    // The fixed seed makes all 300 rounds repeat exactly. Each batch holds 0 to 30 entries of
    // small values, so ties and repeats are common.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> small(0, 6);
    for (int round = 0; round < 300; ++round) {
        std::vector<MatchList::Entry> first, second;
        for (auto* batch : {&first, &second})
            for (int k = small(rng) * 5; k > 0; --k)
                batch->push_back({{small(rng), small(rng), small(rng)}, small(rng) % 3});
        std::vector<MatchList::Entry> all = first;
        all.insert(all.end(), second.begin(), second.end());
        MatchList bulk, single;
        bulk.insertAll(first);
        bulk.insertAll(second);
        for (const auto& e : all)
            single.insert(e.match, e.siteLength);
        const std::vector<EnzymeMatch> literal = reference::literalList(all);
        ASSERT_EQ(contents(single), literal);
        ASSERT_EQ(contents(bulk), literal);
    }
}

} // namespace
} // namespace orbicle
