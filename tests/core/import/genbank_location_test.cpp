// Feature locations: the INSDC grammar, spans across the origin, parts of joins, and what is
// done with locations that do not fit the sequence.
#include "core/import/genbank_location.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbicle {
namespace {

struct LocationCase {
    const char* text;
    LocationFrame frame;
    std::uint32_t count;
    std::int32_t first;
    std::int32_t second;
    std::int32_t complement;
    std::vector<FeaturePart> parts;
    const char* message; ///< a part of the message, or "" for none
};

const LocationFrame kCircle1000{1000, true};
const LocationFrame kLine1000{1000, false};
const LocationFrame kUnknown{0, true};

const LocationCase kLocations[] = {
    {"complement(100..200)", kCircle1000, 2, 100, 200, 1, {}, ""},
    {"<1..>50", kCircle1000, 2, 1, 50, 0, {}, ""},
    {"57", kCircle1000, 1, 57, 0, 0, {}, ""},
    {"complement(57)", kCircle1000, 1, 57, 0, 1, {}, ""},
    {"57^58", kCircle1000, 1, 57, 0, 0, {}, ""},
    {"5933^5934", kUnknown, 1, 5933, 0, 0, {}, ""}, // no length known: not checked
    // A range written across the origin keeps its strand.
    {"200..100", kCircle1000, 2, 200, 100, 0, {}, ""},
    {"complement(990..10)", kCircle1000, 2, 990, 10, 1, {}, ""},
    {"200..100", kLine1000, 2, 200, 100, 0, {}, "across the origin of a linear sequence"},
    // Joins keep their parts, relative to the span's first base, merged where they touch.
    {"join(10..20,30..40)", kCircle1000, 2, 10, 40, 0, {{0, 11}, {20, 11}}, ""},
    {"join(1..10, 20..30)", kCircle1000, 2, 1, 30, 0, {{0, 10}, {19, 11}}, ""},
    {"complement(join(10..20,30..40))",
     kCircle1000,
     2,
     10,
     40,
     1,
     {{0, 11, true}, {20, 11, true}},
     ""},
    {"join(complement(30..40),complement(10..20))",
     kCircle1000,
     2,
     10,
     40,
     1,
     {{0, 11, true}, {20, 11, true}},
     ""},
    // Each part keeps its own strand; the feature is on the complementary strand only when
    // every part is.
    {"join(complement(611..724),856..950)",
     kCircle1000,
     2,
     611,
     950,
     0,
     {{0, 114, true}, {245, 95, false}},
     ""},
    {"join(1..5,complement(10..20))", kLine1000, 2, 1, 20, 0, {{0, 5}, {9, 11, true}}, ""},
    {"join(complement(1..10),11..20)", kCircle1000, 2, 1, 20, 0, {{0, 10, true}, {10, 10}}, ""},
    {"join(complement(5..1),10..20)",
     kLine1000,
     2,
     1,
     20,
     0,
     {{0, 5, true}, {9, 11}},
     "has a range written backwards on a linear sequence"},
    {"join(complement(5..1),10..20)",
     kCircle1000,
     2,
     5,
     1,
     1,
     {},
     "parts on both strands that overlap; the overlapping parts are left out"},
    {"join(complement(1..10),5..20)",
     kCircle1000,
     2,
     1,
     10,
     1,
     {},
     "parts on both strands that overlap"},
    // A choice of positions is read as the outer range.
    {"one-of(5,9)..200", kCircle1000, 2, 5, 200, 0, {}, "(one-of); the outer range is taken"},
    {"10..one-of(100,120)", kCircle1000, 2, 10, 120, 0, {}, "(one-of)"},
    {"one-of(10..20,15..30)", kCircle1000, 2, 10, 30, 0, {}, "(one-of)"},
    {"one-of(57,60)", kCircle1000, 2, 57, 60, 0, {}, "(one-of)"},
    // White space inside a location is ignored, inside numbers too (a wrapped line).
    {"join(4876..502 8,5141..5200)", {6000, true}, 2, 4876, 5200, 0, {{0, 153}, {265, 60}}, ""},
    {"order(5..9,1..3)", kCircle1000, 2, 1, 9, 0, {{0, 3}, {4, 5}}, ""},
    {"join(1..10,11..20)", kCircle1000, 2, 1, 20, 0, {}, ""},
    {"join(990..1000,1..5)", kCircle1000, 2, 990, 5, 0, {}, ""},
    {"join(990..1000,1..5,20..30)", kCircle1000, 2, 990, 30, 0, {{0, 16}, {30, 11}}, ""},
    // Stretches that do not meet across the origin span from the lowest base to the highest.
    {"join(980..990,1..5)", kCircle1000, 2, 1, 990, 0, {{0, 5}, {979, 11}}, ""},
    {"join(10..20,30..40)", kUnknown, 2, 10, 40, 0, {{0, 11}, {20, 11}}, ""},
    // Locations that do not fit the sequence are cut, or keep no position.
    {"1..99999", kCircle1000, 2, 1, 1000, 0, {}, "runs past the end of the sequence; it is cut"},
    {"2812..915", {171, false}, 0, 0, 0, 0, {}, "lies outside the sequence (171 bases)"},
    {"join(10..20,2000..2100)", kCircle1000, 2, 10, 20, 0, {}, "stretches beyond it are left out"},
    {"99999999999..3", kCircle1000, 0, 0, 0, 0, {}, "cannot be read (number too large)"},
    {"x", kCircle1000, 0, 0, 0, 0, {}, "cannot be read (unexpected 'x')"},
    {"complement(1..10", kCircle1000, 0, 0, 0, 0, {}, "cannot be read (')' missing)"},
    {"1..", kCircle1000, 0, 0, 0, 0, {}, "cannot be read (the location ends early)"},
    {"join(J01749.1:1..10,20..30)", kCircle1000, 2, 20, 30, 0, {}, "refers to another record"},
};

TEST(GenBankLocation, TableOfLocations) {
    for (const LocationCase& c : kLocations) {
        Feature feature;
        const std::string message = applyFeatureLocation(feature, c.text, c.frame);
        EXPECT_EQ(feature.count, c.count) << c.text;
        EXPECT_EQ(feature.positions[0], c.first) << c.text;
        EXPECT_EQ(feature.positions[1], c.second) << c.text;
        EXPECT_EQ(feature.complement, c.complement) << c.text;
        EXPECT_EQ(feature.parts, c.parts) << c.text;
        if (*c.message == '\0')
            EXPECT_EQ(message, "") << c.text;
        else
            EXPECT_NE(message.find(c.message), std::string::npos) << c.text << ": " << message;
    }
}

TEST(GenBankLocation, NestingIsBounded) {
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "complement(";
    deep += "1";
    Feature feature;
    EXPECT_NE(applyFeatureLocation(feature, deep, kCircle1000).find("nested too deeply"),
              std::string::npos);
    EXPECT_EQ(feature.count, 0u);
}

TEST(FeatureRanges, PartsFollowTheirSpanUntilItsLengthChanges) {
    Feature feature;
    applyFeatureLocation(feature, "join(990..1000,1..5,20..30)", kCircle1000);
    const std::vector<FeatureRange> across{{990, 16}, {20, 11}};
    EXPECT_EQ(feature.ranges(1000), across);
    // Three bases inserted at base 500 move the span's start: the parts move with it.
    feature.positions[0] += 3;
    const std::vector<FeatureRange> moved{{993, 16}, {20, 11}};
    EXPECT_EQ(feature.ranges(1003), moved);
    // A cut span no longer holds the parts: the feature is taken as its span.
    feature.positions[1] = 2;
    const std::vector<FeatureRange> span{{993, 13}};
    EXPECT_EQ(feature.ranges(1003), span);
    feature.count = 1;
    EXPECT_TRUE(feature.ranges(1003).empty());
}

} // namespace
} // namespace orbicle
