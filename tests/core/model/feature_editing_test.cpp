/*
 * Checks how featuresAfterDeletion and featuresAfterInsertion move, trim, split and drop sequence
 * features. Table-driven suites pair one feature with the lines describe() prints for the result,
 * and each table fixes one edit on a 100-base plasmid: bases 10 to 19 deleted, or 7 bases inserted
 * at 20. Further tests cover ranges across the origin, which name field gets the fragment tag, and
 * features without positions or with more than two.
 */
#include "core/model/feature_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbicle {
namespace {

using Lines = std::vector<std::string>;

Feature point(std::int32_t p) {
    return Feature{.note = "f", .positions = {p}, .count = 1};
}

Feature range(std::int32_t s, std::int32_t e) {
    return Feature{.note = "f", .positions = {s, e}, .count = 2};
}

/// "s-e note" for a range, "p note" for a single position.
Lines describe(const std::vector<Feature>& features) {
    Lines lines;
    for (const Feature& f : features) {
        std::string where = std::to_string(f.positions[0]);
        if (f.count >= 2)
            where += "-" + std::to_string(f.positions[1]);
        lines.push_back(where + " " + f.note);
    }
    return lines;
}

struct FeatureCase {
    const char* name;
    Feature feature;
    Lines expected;
};

void PrintTo(const FeatureCase& row, std::ostream* os) {
    *os << row.name;
}

// The row name becomes the gtest case-name suffix, so every name in a table must be unique and
// made of letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<FeatureCase>& row) {
    return row.param.name;
}

class DeletionOf10To19 : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(DeletionOf10To19, UpdatesFeature) {
    EXPECT_EQ(describe(featuresAfterDeletion({GetParam().feature}, 10, 19, 100)),
              GetParam().expected);
}

// Deleting 10..19 removes ten bases, so positions after 19 drop by 10 and range(20, 40) becomes
// 10-30; a range that loses its middle, such as 5..34, splits into 5-9 and 10-24, each tagged as a
// fragment.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeletionOf10To19,
    ::testing::Values(
        FeatureCase{"PointBefore", point(9), {"9 f"}}, FeatureCase{"PointInside", point(10), {}},
        FeatureCase{"PointAfter", point(20), {"10 f"}},
        FeatureCase{"RangeBefore", range(2, 9), {"2-9 f"}},
        FeatureCase{"RangeAfter", range(20, 40), {"10-30 f"}},
        FeatureCase{"RangeAroundStretch", range(5, 34), {"5-9 f (fragment)", "10-24 f (fragment)"}},
        FeatureCase{"EndDeleted", range(5, 15), {"5-9 f (fragment)"}},
        FeatureCase{"StartDeleted", range(15, 25), {"10-15 f (fragment)"}},
        FeatureCase{"RangeInside", range(10, 19), {}},
        FeatureCase{"AcrossOriginUntouched", range(90, 5), {"80-5 f"}},
        FeatureCase{"AcrossOriginStartDeleted", range(15, 5), {"10-5 f (fragment)"}},
        FeatureCase{"AcrossOriginEndDeleted", range(90, 12), {"80-9 f (fragment)"}},
        FeatureCase{"AcrossOriginBothDeleted", range(18, 12), {}}),
    caseName);

class InsertionOf7At20 : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(InsertionOf7At20, UpdatesFeature) {
    EXPECT_EQ(describe(featuresAfterInsertion({GetParam().feature}, 20, 7)), GetParam().expected);
}

// Positions from 21 on move up by 7 while a point at 20 stays put, yet a range starting at 20
// moves whole to 27; a range spanning 20 splits, so 10..40 gives 10-19 and 27-47.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertionOf7At20,
    ::testing::Values(
        FeatureCase{"PointAt", point(20), {"20 f"}}, FeatureCase{"PointAfter", point(21), {"28 f"}},
        FeatureCase{"RangeEndingAt", range(10, 20), {"10-20 f"}},
        // starting at `at`: moved whole, no empty piece 20..19
        FeatureCase{"RangeStartingAt", range(20, 30), {"27-37 f"}},
        FeatureCase{"RangeAfter", range(21, 30), {"28-37 f"}},
        FeatureCase{"RangeAround", range(10, 40), {"10-19 f (fragment)", "27-47 f (fragment)"}},
        FeatureCase{"AcrossOriginAfter", range(90, 5), {"97-5 f"}},
        FeatureCase{"AcrossOriginInside", range(90, 25), {"97-32 f"}}),
    caseName);

// Deleting 85..99 removes the start of 90..5 and leaves 0-5; deleting 0..9 removes its end, and
// the surviving 90..99 moves down by 10 to 80-89.
TEST(FeatureEditing, DeletionNearTheEndKeepsRangesAcrossTheOriginInside) {
    EXPECT_EQ(describe(featuresAfterDeletion({range(90, 5)}, 85, 99, 100)),
              (Lines{"0-5 f (fragment)"}));
    EXPECT_EQ(describe(featuresAfterDeletion({range(90, 5)}, 0, 9, 100)),
              (Lines{"80-89 f (fragment)"}));
}

TEST(FeatureEditing, FragmentTagGoesIntoTheFieldTheNameComesFromOnce) {
    Feature product = range(5, 34);
    product.product = "beta-lactamase";
    product.note = "resistance";
    Feature standard = range(5, 34);
    standard.note.clear();
    standard.standardName = "bla";
    Feature unnamed = range(5, 34);
    unnamed.note.clear();

    // Each feature splits in two, so the first feature's pieces sit at 0 and 1, the second's at 2
    // and 3 and the third's at 4 and 5.
    const std::vector<Feature> once =
        featuresAfterDeletion({product, standard, unnamed}, 10, 19, 100);
    ASSERT_EQ(once.size(), 6u);
    EXPECT_EQ(once[0].product, "beta-lactamase (fragment)");
    EXPECT_EQ(once[0].note, "resistance");
    EXPECT_EQ(once[2].standardName, "bla (fragment)");
    EXPECT_EQ(once[4].note, "Unnamed Feature (fragment)");

    // Inserting 3 at 7 splits each 5-9 piece again, giving 6 + 3 = 9 features, and a name already
    // ending in the tag is not tagged twice.
    const std::vector<Feature> twice = featuresAfterInsertion(once, 7, 3);
    ASSERT_EQ(twice.size(), 9u);
    EXPECT_EQ(twice[0].product, "beta-lactamase (fragment)");
    EXPECT_EQ(twice[1].product, "beta-lactamase (fragment)");
}

TEST(FeatureEditing, FeaturesWithoutPositionsAndFurtherPositionsAreCarried) {
    Feature none{.note = "no location", .locationText = "?"};
    Feature joined{.note = "join", .positions = {30, 40, 50, 60}, .count = 4};
    // Deleting 0..9 shifts only the first two positions of the join down by 10; positions[2] keeps
    // 50 and count stays 4.
    const std::vector<Feature> moved = featuresAfterDeletion({none, joined}, 0, 9, 100);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], none);
    EXPECT_EQ(moved[1].positions[0], 20);
    EXPECT_EQ(moved[1].positions[1], 30);
    EXPECT_EQ(moved[1].positions[2], 50);
    EXPECT_EQ(moved[1].count, 4u);
}

} // namespace
} // namespace orbicle
