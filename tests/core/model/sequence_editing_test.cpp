/*
 * Tests the editing of a plasmid's bases and of the objects drawn on it, from the bare
 * SequenceData calls up to PlasmidManager's delete, insert, replace, insert-plasmid, open and
 * close operations. Each test builds a plasmid with the fixture helpers, runs one edit and
 * compares the bases, the length and the one-line list from describeObjects. In that list an arc
 * reads "A start+length name", a marker "M position name" and a text "T name"; cut arcs gain "
 * (fragment)" and are appended after the untouched objects. The guard suite snapshots the whole
 * plasmid and requires every refused edit to return false and leave the snapshot unchanged.
 */
#include "editing_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace orbicle {
namespace {

using namespace orbicle::testing;
using Lines = std::vector<std::string>;

// --- the sequence layer ---

struct SequenceDeleteCase {
    // First base to delete, counted from zero on the ten-base sequence.
    std::int32_t from;
    // Last base to delete, inclusive; a value below from or past the end makes the deletion wrap.
    std::int32_t to;
    // Return value deleteBases must give; rescanNeeded must end up with this same value.
    bool ok;
    // Bases left afterwards, which are the unchanged input when the call is refused.
    const char* expected;
};

// Names each parameter row in gtest output by the call it makes instead of a byte dump.
void PrintTo(const SequenceDeleteCase& row, std::ostream* os) {
    *os << "Delete(" << row.from << ", " << row.to << ")";
}

class SequenceDeleteTest : public ::testing::TestWithParam<SequenceDeleteCase> {};

// Each row starts from a fresh "ABCDEFGHIJ". Because rescanNeeded must equal ok, a refused call
// may touch neither the bases nor the flag.
TEST_P(SequenceDeleteTest, DeletesOrRefuses) {
    const SequenceDeleteCase& c = GetParam();
    SequenceData sequence;
    sequence.bases = "ABCDEFGHIJ";
    // For example, {2, 4} removes C, D and E, so seven bases remain.
    EXPECT_EQ(sequence.deleteBases(c.from, c.to), c.ok);
    EXPECT_EQ(sequence.bases, c.expected);
    EXPECT_EQ(sequence.rescanNeeded, c.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceDeleteTest,
    ::testing::Values(SequenceDeleteCase{2, 4, true, "ABFGHIJ"},
                      SequenceDeleteCase{0, 0, true, "BCDEFGHIJ"},
                      SequenceDeleteCase{9, 9, true, "ABCDEFGHI"},
                      // to below from wraps: from..end and 0..to go, the middle moves to front
                      SequenceDeleteCase{8, 1, true, "CDEFGH"},
                      // to past the end wraps the same way
                      SequenceDeleteCase{8, 11, true, "CDEFGH"},
                      SequenceDeleteCase{-1, 3, false, "ABCDEFGHIJ"},
                      SequenceDeleteCase{10, 12, false, "ABCDEFGHIJ"},
                      SequenceDeleteCase{3, 20, false, "ABCDEFGHIJ"},
                      // a wrap reaching from again would delete bases twice
                      SequenceDeleteCase{3, 14, false, "ABCDEFGHIJ"}));

// insert takes the first count characters of the text, or count 'X' bases when no text is given.
// An index equal to the length appends.
TEST(SequenceLayer, InsertsTextOrBlanksAndRotates) {
    SequenceData sequence;
    sequence.bases = "ABCDE";
    // Only "xyz" of "xyzzy" goes in, because count is 3.
    EXPECT_TRUE(sequence.insert(2, std::string_view("xyzzy"), 3));
    EXPECT_EQ(sequence.bases, "ABxyzCDE");
    EXPECT_TRUE(sequence.insert(8, std::nullopt, 2));
    EXPECT_EQ(sequence.bases, "ABxyzCDEXX");
    EXPECT_TRUE(sequence.rescanNeeded);

    // Clears the flag so the refused calls below can be shown not to set it again.
    sequence.rescanNeeded = false;
    // Index 11 lies past the end of the ten bases, so the insert is refused.
    EXPECT_FALSE(sequence.insert(11, std::nullopt, 1));
    EXPECT_FALSE(sequence.insert(-1, std::nullopt, 1));
    EXPECT_FALSE(sequence.insert(0, std::nullopt, -1));
    EXPECT_FALSE(sequence.insert(0, std::string_view("ab"), 3)); // text shorter than count
    EXPECT_EQ(sequence.bases, "ABxyzCDEXX");
    EXPECT_FALSE(sequence.rescanNeeded);

    // rotate(3) moves the first three bases to the end, so old index 3 becomes index 0.
    EXPECT_TRUE(sequence.rotate(3));
    EXPECT_EQ(sequence.bases, "yzCDEXXABx");
    // A shift equal to the length (10) is refused, as is a negative one, so only 0..length-1 is
    // accepted.
    EXPECT_FALSE(sequence.rotate(10));
    EXPECT_FALSE(sequence.rotate(-1));
    EXPECT_EQ(sequence.bases, "yzCDEXXABx");
}

// --- deleteRegion ---

TEST(DeleteRegion, MovesRemovesAndCutsObjects) {
    // The deletion removes bases 10..19. Markers at 9 and 25 become 9 and 15, while m15 inside the
    // stretch goes. The arc inside the stretch is dropped. "tail" keeps 2..9. "head" keeps its old
    // 20..22, now 10..12. "big" splits into 5..9 and its old 20..34, now 10..24. Arcs after the
    // stretch move back by ten.
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    addMarker(plasmid, "m9", 9);
    addMarker(plasmid, "m15", 15);
    addMarker(plasmid, "m25", 25);
    addText(plasmid, "text");
    addArc(plasmid, "inside", 12, 6); // 12..17
    addArc(plasmid, "big", 5, 30);    // 5..34: the stretch lies inside it
    addArc(plasmid, "tail", 2, 10);   // 2..11: its end is deleted
    addArc(plasmid, "head", 18, 5);   // 18..22: its start is deleted
    addArc(plasmid, "after", 40, 10);
    addArc(plasmid, "before", 0, 5);

    // Both ends are inclusive: ten bases are removed.
    ASSERT_TRUE(plasmid.deleteRegion(10, 19));

    EXPECT_EQ(plasmid.length, 90);
    // erase(10, 10) shows the same ten bases leaving the underlying sequence.
    EXPECT_EQ(plasmid.sequence->bases, alphabetBases(100).erase(10, 10));
    EXPECT_TRUE(plasmid.sequence->rescanNeeded);
    EXPECT_EQ(
        describeObjects(plasmid),
        (Lines{"T text", "A 5+5 big (fragment)", "A 2+8 tail (fragment)", "A 10+3 head (fragment)",
               "A 30+10 after", "A 0+5 before", "A 10+15 big (fragment)", "M 9 m9", "M 15 m25"}))
        << "the relayout after the change appends the markers again, behind the rest";
}

// After the first cut, "big" is 5..9 and 10..24. Deleting 12..13 splits the second piece into
// 10..11 and its old 14..24, now 12..22. The name still carries a single " (fragment)".
TEST(DeleteRegion, FragmentTagIsAddedOnceWhenCutAgain) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    addArc(plasmid, "big", 5, 30);
    ASSERT_TRUE(plasmid.deleteRegion(10, 19));
    ASSERT_TRUE(plasmid.deleteRegion(12, 13)); // cuts the piece 10..24
    EXPECT_EQ(describeObjects(plasmid),
              (Lines{"A 5+5 big (fragment)", "A 10+2 big (fragment)", "A 12+11 big (fragment)"}));
    // Tagging must grow the style string in step with the text, one style entry per character.
    const auto& arc = static_cast<const ArcObject&>(*plasmid.objectAt(0));
    EXPECT_EQ(arc.text.styles.size(), arc.text.text.size());
}

// addSiteMarker takes the cut position, then the start and length of the recognition site. A
// marker goes when any base of its site is deleted, and its cut may lie elsewhere.
TEST(DeleteRegion, SiteMarkersGoWhenTheirSiteIsTouched) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    addSiteMarker(plasmid, "before", 3, 2, 6);  // site 2..7
    addSiteMarker(plasmid, "overlap", 9, 8, 6); // site 8..13 reaches into 10..19
    addSiteMarker(plasmid, "after", 21, 20, 4); // site 20..23
    // Its site 22..25 moves to 12. The cut keeps its offset of -7 from the site, so 15 becomes 5
    // even though base 15 itself was deleted.
    addSiteMarker(plasmid, "cutIn", 15, 22, 4); // cut inside the stretch, site after it

    ASSERT_TRUE(plasmid.deleteRegion(10, 19));
    EXPECT_EQ(describeObjects(plasmid), (Lines{"M 3 before", "M 11 after", "M 5 cutIn"}));
    const auto& after = static_cast<const MarkerObject&>(*plasmid.objectAt(1));
    // Site 20 minus the ten deleted bases gives 10. The site was not touched, so the marker stays
    // automatic.
    EXPECT_EQ(after.sitePosition, 10);
    EXPECT_TRUE(after.automatic);
}

// With no SequenceData the edit only shortens the length and shifts objects (30 becomes 20). No
// sequence gets created.
TEST(DeleteRegion, WithoutSequenceChangesLengthAndObjects) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 50, false);
    addMarker(plasmid, "m", 30);
    ASSERT_TRUE(plasmid.deleteRegion(0, 9));
    EXPECT_EQ(plasmid.length, 40);
    EXPECT_EQ(plasmid.sequence, nullptr);
    EXPECT_EQ(describeObjects(plasmid), (Lines{"M 20 m"}));
}

// --- insertText ---

TEST(InsertText, MovesAndCutsArcsAndMarkers) {
    // Inserting seven bases at 20 shifts everything that starts at or after 20 by seven. "spans"
    // (10..40) contains 20 as an inner base and splits into 10..19 and 27..47. "ends" (15..20) has
    // 20 as its last base and stays whole, unlike "spans".
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    addArc(plasmid, "starts", 20, 5); // at == start: moves
    addArc(plasmid, "spans", 10, 31); // 10..40: cut
    addArc(plasmid, "ends", 15, 6);   // 15..20: insertion at its last base leaves it
    addArc(plasmid, "one", 20, 1);    // a single base at `at` moves
    addMarker(plasmid, "m19", 19);
    addMarker(plasmid, "m20", 20);

    ASSERT_TRUE(plasmid.insertText(20, std::string_view("GATTACA"), 7));

    EXPECT_EQ(plasmid.length, 107);
    // Bases 18 and 19 (S, T) stay in front of the new text and the old base 20 (U) follows it.
    EXPECT_EQ(plasmid.sequence->bases.substr(18, 11), "STGATTACAUV");
    EXPECT_EQ(describeObjects(plasmid),
              (Lines{"A 27+5 starts", "A 10+10 spans (fragment)", "A 15+6 ends", "A 27+1 one",
                     "A 27+21 spans (fragment)", "M 19 m19", "M 27 m20"}));
}

// The insertion at 33 lands inside EcoRI's site 30..35. The marker loses automatic and is renamed
// with " (split)". BamHI, lying wholly after it, shifts by 4 and then by 2.
TEST(InsertText, SplitSiteLosesAutomaticAndIsTagged) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    MarkerObject* hit = addSiteMarker(plasmid, "EcoRI", 31, 30, 6); // site 30..35
    MarkerObject* later = addSiteMarker(plasmid, "BamHI", 51, 50, 6);
    MarkerObject* edge = addSiteMarker(plasmid, "PstI", 15, 10, 6); // site 10..15

    // This insertion is inside EcoRI's site, while the one below lies just past PstI's site end.
    ASSERT_TRUE(plasmid.insertText(33, std::nullopt, 4));
    // Inserting at 16, right after site 10..15, splits nothing and leaves PstI's site where it is.
    ASSERT_TRUE(plasmid.insertText(16, std::nullopt, 2)); // just after PstI's site

    EXPECT_FALSE(hit->automatic);
    EXPECT_EQ(hit->text.text, "EcoRI (split)");
    // Cut 31 lies before the insertion at 33 and stays there; the later insertion of 2 at 16 moves
    // it to 33.
    EXPECT_EQ(hit->position, 31 + 2);
    EXPECT_TRUE(later->automatic);
    EXPECT_EQ(later->text.text, "BamHI");
    // 51 + 4 + 2 gives 57; the site goes from 50 to 56 the same way.
    EXPECT_EQ(later->position, 57);
    EXPECT_EQ(later->sitePosition, 56);
    EXPECT_TRUE(edge->automatic);
    EXPECT_EQ(edge->sitePosition, 10);

    ASSERT_TRUE(plasmid.insertText(33, std::nullopt, 1)); // hits it again: tagged once
    EXPECT_EQ(hit->text.text, "EcoRI (split)");
}

// With no sequence, a blank insert only lengthens the plasmid (50 + 5) and shifts the marker from
// 30 to 35.
TEST(InsertText, BlankSegmentWithoutSequenceOnlyChangesLengthAndObjects) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 50, false);
    addMarker(plasmid, "m", 30);
    ASSERT_TRUE(plasmid.insertText(10, std::nullopt, 5));
    EXPECT_EQ(plasmid.length, 55);
    EXPECT_EQ(plasmid.sequence, nullptr);
    EXPECT_EQ(describeObjects(plasmid), (Lines{"M 35 m"}));
}

// Text needs bases to go into, so a sequence of six 'X' is made first. Then the first two letters
// "AC" are appended at index 6.
TEST(InsertText, TextWithoutSequenceFirstMakesUnknownBases) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 6, false);
    ASSERT_TRUE(plasmid.insertText(6, std::string_view("ACGT"), 2));
    ASSERT_NE(plasmid.sequence, nullptr);
    EXPECT_EQ(plasmid.sequence->bases, "XXXXXXAC");
    EXPECT_EQ(plasmid.length, 8);
}

// own views the same string that the insert modifies. The result "ABCD" + "ABCDEFGHIJ" shows the
// four bases were taken before the bases changed.
TEST(InsertText, TextFromOwnSequenceIsCopiedBeforeInsertion) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 10);
    const std::string_view own = plasmid.sequence->bases;
    ASSERT_TRUE(plasmid.insertText(0, own.substr(0, 4), 4));
    EXPECT_EQ(plasmid.sequence->bases, "ABCDABCDEFGHIJ");
}

// --- guards: refused operations change nothing ---

struct GuardCase {
    // Row name, used both as the gtest test name and in PrintTo.
    const char* name;
    // Whether makePlasmid gives the plasmid a SequenceData.
    bool withSequence;
    // Starts the plasmid linear instead of circular.
    bool linear;
    std::int32_t length;
    // Edit under test; it must return false.
    std::function<bool(PlasmidManager&)> operation;
};

void PrintTo(const GuardCase& row, std::ostream* os) {
    *os << row.name;
}

class EditGuardTest : public ::testing::TestWithParam<GuardCase> {};

// Non-empty plasmids get an arc (5..14) and a marker (3), so a refused edit that still touched
// objects would show in the snapshot.
TEST_P(EditGuardTest, RefusesAndChangesNothing) {
    const GuardCase& c = GetParam();
    PlasmidManager plasmid;
    makePlasmid(plasmid, c.length, c.withSequence, c.linear);
    if (c.length > 0) {
        addArc(plasmid, "arc", 5, 10);
        addMarker(plasmid, "m", 3);
    }
    // Whole-state text of the plasmid, compared after the refused call.
    const std::string before = snapshot(plasmid);
    EXPECT_FALSE(c.operation(plasmid));
    EXPECT_EQ(snapshot(plasmid), before);
}

// Built on the first call, which is when its length is still 0, then shared by all rows. The
// capture-free lambdas can name it this way.
const PlasmidManager& smallOther() {
    static PlasmidManager other;
    if (other.length == 0)
        makePlasmid(other, 10);
    return other;
}

// These rows show that openAt needs a circular, non-empty plasmid and an origin below the length,
// and that closeCircle needs a linear one. Unlike deleteBases, deleteRegion refuses a `to` past
// the end, a reversed range and a wrapping range. Insertions refuse an index past the end, a
// negative count and text shorter than count. Replacing the whole plasmid with another is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditGuardTest,
    ::testing::Values(
        GuardCase{"OpenLinear", true, true, 40, [](PlasmidManager& p) { return p.openAt(5); }},
        GuardCase{"CloseCircular", true, false, 40,
                  [](PlasmidManager& p) { return p.closeCircle(); }},
        GuardCase{"OpenEmpty", false, false, 0, [](PlasmidManager& p) { return p.openAt(0); }},
        GuardCase{"CloseEmpty", false, true, 0, [](PlasmidManager& p) { return p.closeCircle(); }},
        GuardCase{"OpenPastEnd", false, false, 40, [](PlasmidManager& p) { return p.openAt(40); }},
        GuardCase{"DeleteEmpty", false, false, 0,
                  [](PlasmidManager& p) { return p.deleteRegion(0, 0); }},
        GuardCase{"DeletePastEnd", true, false, 40,
                  [](PlasmidManager& p) { return p.deleteRegion(30, 40); }},
        GuardCase{"DeletePastEndNoSequence", false, false, 40,
                  [](PlasmidManager& p) { return p.deleteRegion(30, 45); }},
        GuardCase{"DeleteReversed", false, false, 40,
                  [](PlasmidManager& p) { return p.deleteRegion(20, 10); }},
        GuardCase{"DeleteWrapping", true, false, 40,
                  [](PlasmidManager& p) { return p.deleteRegion(30, 5); }},
        GuardCase{"InsertPastEnd", false, false, 40,
                  [](PlasmidManager& p) { return p.insertText(41, std::nullopt, 3); }},
        GuardCase{"InsertNegativeCount", false, false, 40,
                  [](PlasmidManager& p) { return p.insertText(4, std::nullopt, -3); }},
        GuardCase{"InsertShortTextNoSequence", false, false, 40,
                  [](PlasmidManager& p) { return p.insertText(4, std::string_view("AC"), 3); }},
        GuardCase{
            "ReplaceWithShortText", true, false, 40,
            [](PlasmidManager& p) { return p.replaceRegion(2, 8, std::string_view("AC"), 3); }},
        GuardCase{"InsertPlasmidIntoEmpty", false, false, 0,
                  [](PlasmidManager& p) { return p.insertPlasmid(0, smallOther()); }},
        GuardCase{"InsertPlasmidPastEnd", true, false, 40,
                  [](PlasmidManager& p) { return p.insertPlasmid(41, smallOther()); }},
        GuardCase{"ReplaceWholeWithPlasmid", true, false, 40,
                  [](PlasmidManager& p) { return p.replaceWithPlasmid(0, 39, smallOther()); }}),
    [](const ::testing::TestParamInfo<GuardCase>& row) { return std::string(row.param.name); });

// --- replaceRegion ---

TEST(ReplaceRegion, DeletesThenInsertsAtFrom) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 30);
    addArc(plasmid, "arc", 20, 5);
    ASSERT_TRUE(plasmid.replaceRegion(5, 9, std::string_view("xy"), 2));
    EXPECT_EQ(plasmid.sequence->bases, "ABCDExyKLMNOPQRSTUVWXYZABCD");
    EXPECT_EQ(plasmid.length, 27);
    EXPECT_EQ(describeObjects(plasmid), (Lines{"A 17+5 arc"}));
}

// --- insertPlasmid ---

TEST(InsertPlasmid, InsertsSequenceAndCopiesMarkersAndArcs) {
    // The inserted plasmid carries a title text, an arc, a site marker and a feature. Only its arc
    // and marker are copied over; its text and feature are not.
    PlasmidManager other;
    makePlasmid(other, 8);
    other.sequence->bases = "acgtacgt";
    other.sequence->features.push_back(Feature{.note = "theirs", .positions = {1, 3}, .count = 2});
    addText(other, "other title");
    addArc(other, "oarc", 2, 4);
    addSiteMarker(other, "site", 4, 3, 4);

    PlasmidManager plasmid;
    makePlasmid(plasmid, 20);
    addArc(plasmid, "mine", 5, 10); // 5..14: cut by the insertion at 10
    plasmid.sequence->features.push_back(Feature{.note = "f", .positions = {12}, .count = 1});

    // Eight bases go in at 10. "mine" (5..14) becomes 5..9 and 18..22. The copied arc at 2 lands
    // at 12, and the copied marker's cut 4 lands at 14.
    ASSERT_TRUE(plasmid.insertPlasmid(10, other));

    EXPECT_EQ(plasmid.length, 28);
    EXPECT_EQ(plasmid.sequence->bases, "ABCDEFGHIJacgtacgtKLMNOPQRST");
    EXPECT_EQ(describeObjects(plasmid), (Lines{"A 5+5 mine (fragment)", "A 18+5 mine (fragment)",
                                               "A 12+4 oarc", "M 14 site"}));
    const auto& site = static_cast<const MarkerObject&>(*plasmid.objectAt(3));
    // The copied marker belongs to the receiving plasmid, not to other.
    EXPECT_EQ(site.owner, &plasmid);
    EXPECT_EQ(site.sitePosition, 13); // still names its recognition site
    ASSERT_EQ(plasmid.sequence->features.size(), 1u);
    // Only the receiving plasmid's own feature remains, shifted from 12 to 20; other keeps its
    // three objects.
    EXPECT_EQ(plasmid.sequence->features[0].positions[0], 20);
    EXPECT_EQ(other.objectCount(), 3u);
}

// A plasmid without bases contributes one 'X' per base of its length.
TEST(InsertPlasmid, OtherWithoutSequenceInsertsUnknownBases) {
    PlasmidManager other;
    makePlasmid(other, 3, false);
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4);
    ASSERT_TRUE(plasmid.insertPlasmid(4, other));
    EXPECT_EQ(plasmid.sequence->bases, "ABCDXXX");
}

// The inserted contents are the four bases and one marker as they were before the call. That gives
// AB + ABCD + CD, and the copied marker goes to 1 + 2 = 3.
TEST(InsertPlasmid, IntoItselfUsesTheContentsBeforeTheInsertion) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 4);
    addMarker(plasmid, "m", 1);
    ASSERT_TRUE(plasmid.insertPlasmid(2, plasmid));
    EXPECT_EQ(plasmid.sequence->bases, "ABABCDCD");
    EXPECT_EQ(describeObjects(plasmid), (Lines{"M 1 m", "M 3 m"}));
}

// Bases 2..5 (CDEF) are replaced by "xyz", and other's marker at 0 lands at 2.
TEST(ReplaceWithPlasmid, ReplacesTheRegion) {
    PlasmidManager other;
    makePlasmid(other, 3);
    other.sequence->bases = "xyz";
    addMarker(other, "o", 0);
    PlasmidManager plasmid;
    makePlasmid(plasmid, 10);
    ASSERT_TRUE(plasmid.replaceWithPlasmid(2, 5, other));
    EXPECT_EQ(plasmid.sequence->bases, "ABxyzGHIJ");
    EXPECT_EQ(describeObjects(plasmid), (Lines{"M 2 o"}));
}

// --- openAt and closeCircle ---

TEST(OpenAt, CutsArcsHoldingTheNewOrigin) {
    // openAt(50) rotates the bases so that old base 50 becomes 0. Arc "a" (40..59) holds the new
    // origin and splits into 90..99 and 0..9, the second piece appended last. "wrap" (95..14)
    // crosses only the old origin and simply moves to 45. The markers move to 80 and 10.
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    addArc(plasmid, "a", 40, 20);
    addArc(plasmid, "wrap", 95, 20);
    addMarker(plasmid, "m30", 30);
    addMarker(plasmid, "m60", 60);

    PlasmidManager second;
    makePlasmid(second, 100);
    addArc(second, "wrap", 95, 20);

    ASSERT_TRUE(plasmid.openAt(50));
    EXPECT_TRUE(plasmid.linear);
    EXPECT_EQ(plasmid.sequence->bases, alphabetBases(100).substr(50) + alphabetBases(50));
    EXPECT_EQ(describeObjects(plasmid), (Lines{"A 90+10 a (fragment)", "A 45+20 wrap", "M 80 m30",
                                               "M 10 m60", "A 0+10 a (fragment)"}));

    // Here the origin 10 lies inside "wrap" (95..99, 0..14). It splits into 85..99, fifteen bases,
    // and 0..4.
    ASSERT_TRUE(second.openAt(10));
    EXPECT_EQ(describeObjects(second), (Lines{"A 85+15 wrap (fragment)", "A 0+5 wrap (fragment)"}));
}

// With no sequence, openAt still rotates positions. A site holding the new origin, such as held at
// 18..23 with origin 20, is split and tagged, and its cut 21 becomes 1. Sites clear of it keep
// automatic and move by -20 modulo 100.
TEST(OpenAt, SiteHoldingTheOriginIsSplit) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100, false);
    MarkerObject* held = addSiteMarker(plasmid, "held", 21, 18, 6);     // site 18..23
    MarkerObject* wrapping = addSiteMarker(plasmid, "wrap", 98, 97, 6); // 97..102
    MarkerObject* clear = addSiteMarker(plasmid, "clear", 41, 40, 6);

    ASSERT_TRUE(plasmid.openAt(20));
    EXPECT_FALSE(held->automatic);
    EXPECT_EQ(held->text.text, "held (split)");
    EXPECT_EQ(held->position, 1);
    EXPECT_TRUE(wrapping->automatic);
    EXPECT_EQ(wrapping->position, 78);
    EXPECT_EQ(wrapping->sitePosition, 77);
    EXPECT_TRUE(clear->automatic);
    EXPECT_EQ(clear->sitePosition, 20);

    PlasmidManager second;
    makePlasmid(second, 100, false);
    MarkerObject* across = addSiteMarker(second, "across", 98, 97, 6);
    // The origin 1 lies inside the site 97..99, 0..2, so it is split even though the site crossed
    // the old origin.
    ASSERT_TRUE(second.openAt(1));
    EXPECT_FALSE(across->automatic);
    EXPECT_EQ(across->text.text, "across (split)");
}

TEST(SequenceEditing, SiteMarkersAcrossTheOriginKeepTheirCutWithTheirSite) {
    // Cuts lie in 0 .. length-1: the cut of a site across the origin stands before the site.
    PlasmidManager plasmid;
    // The cut at 1 lies four bases after the site start 97, counted around the circle. The delete
    // and the insert move only the site (97 to 87 to 92), because the cut stands before both
    // edits.
    makePlasmid(plasmid, 100);
    MarkerObject* wrap = addSiteMarker(plasmid, "wrap", 1, 97, 6); // site 97..99, 0..2
    ASSERT_TRUE(plasmid.deleteRegion(10, 19));
    EXPECT_EQ(wrap->sitePosition, 87);
    EXPECT_EQ(wrap->position, 1);
    ASSERT_TRUE(plasmid.insertText(50, "AAAAA", 5));
    EXPECT_EQ(wrap->sitePosition, 92);
    EXPECT_EQ(wrap->position, 1);
    // After opening at 20 the site is 72..77 and no longer crosses the origin. The cut keeps its
    // offset of four, 72 + 4 = 76, instead of 1 - 20 + 100 = 81.
    ASSERT_TRUE(plasmid.openAt(20));
    EXPECT_TRUE(wrap->automatic);
    EXPECT_EQ(wrap->sitePosition, 72);
    EXPECT_EQ(wrap->position, 76);

    // Deleting bases of the part after the origin removes the marker; inserting at the origin
    // splits its site. A cut at the origin after a site that ends there stays at the origin.
    PlasmidManager deleted;
    makePlasmid(deleted, 100);
    addSiteMarker(deleted, "wrap", 1, 97, 6);
    // Bases 0..1 belong to the site's part after the origin, so the marker goes.
    ASSERT_TRUE(deleted.deleteRegion(0, 1));
    EXPECT_TRUE(describeObjects(deleted).empty());
    PlasmidManager inserted;
    makePlasmid(inserted, 100);
    MarkerObject* split = addSiteMarker(inserted, "wrap", 1, 97, 6);
    // Inserting two bases at 0 moves this site from 96 to 98, now 98..101 of 102. The cut at 0
    // stays at 0, right after the site's end.
    MarkerObject* atEnd = addSiteMarker(inserted, "end", 0, 96, 4); // site 96..99, cut after it
    ASSERT_TRUE(inserted.insertText(0, "GG", 2));
    EXPECT_FALSE(split->automatic);
    EXPECT_EQ(split->text.text, "wrap (split)");
    EXPECT_TRUE(atEnd->automatic);
    EXPECT_EQ(atEnd->sitePosition, 98);
    EXPECT_EQ(atEnd->position, 0);
}

// openAt(50) moves each feature position back by 50 modulo 100: 40 becomes 90, 60 becomes 10 and
// 10 becomes 60. closeCircle then changes only linear and sets rescanNeeded.
TEST(OpenAt, RotatesFeaturesAndCloseCircleKeepsEverything) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    plasmid.sequence->features = {Feature{.note = "range", .positions = {40, 60}, .count = 2},
                                  Feature{.note = "point", .positions = {10}, .count = 1}};
    ASSERT_TRUE(plasmid.openAt(50));
    EXPECT_EQ(plasmid.sequence->features[0].positions[0], 90);
    EXPECT_EQ(plasmid.sequence->features[0].positions[1], 10); // end below start now
    EXPECT_EQ(plasmid.sequence->features[1].positions[0], 60);

    addArc(plasmid, "arc", 90, 10);
    const Lines objectsBefore = describeObjects(plasmid);
    const std::vector<Feature> featuresBefore = plasmid.sequence->features;
    const std::string basesBefore = plasmid.sequence->bases;
    // Cleared so the check below shows closeCircle itself set it.
    plasmid.sequence->rescanNeeded = false;
    ASSERT_TRUE(plasmid.closeCircle());
    EXPECT_FALSE(plasmid.linear);
    EXPECT_TRUE(plasmid.sequence->rescanNeeded) << "a circle has sites across its origin";
    EXPECT_EQ(describeObjects(plasmid), objectsBefore);
    EXPECT_EQ(plasmid.sequence->features, featuresBefore);
    EXPECT_EQ(plasmid.sequence->bases, basesBefore);
}

// The origin is taken from the first selected object in list order: a marker gives its position
// and an arc its start. Nothing selected gives nullopt.
TEST(OpenAt, FirstSelectedMarkerOrArcGivesTheOrigin) {
    PlasmidManager plasmid;
    makePlasmid(plasmid, 100);
    TextObject* text = addText(plasmid, "t");
    MarkerObject* marker = addMarker(plasmid, "m", 42);
    ArcObject* arc = addArc(plasmid, "a", 7, 5);
    EXPECT_EQ(plasmid.openOriginFromSelection(), std::nullopt);
    arc->selected = marker->selected = true;
    // The marker was added before the arc, so its 42 wins over the arc's 7.
    EXPECT_EQ(plasmid.openOriginFromSelection(), 42);
    marker->selected = false;
    EXPECT_EQ(plasmid.openOriginFromSelection(), 7);
    text->selected = true; // a text first in the list: the user is asked
    EXPECT_EQ(plasmid.openOriginFromSelection(), std::nullopt);
}

// --- the size text ---

TEST(SequenceEditing, SizeTextFollowsTheLength) {
    // Each case rebuilds a 100-base plasmid through setSequence. Object 0 becomes the "pTitle"
    // title and object 1 the size text "100 bp". After the edit, only that object's label follows
    // the new length; two other texts that look similar are left alone.
    struct Case {
        const char* name;
        std::function<bool(PlasmidManager&)> edit;
        const char* size;
    };
    PlasmidManager other;
    makePlasmid(other, 30);
    // Expected sizes: 100 - 10, 100 + 4, 100 + 1000, 100 - 50 + 2, 100 + 30 and 100 - 10 + 30. The
    // refused deletion and openAt keep 100.
    const Case cases[] = {
        {"delete", [](PlasmidManager& p) { return p.deleteRegion(10, 19); }, "90 bp"},
        {"insert", [](PlasmidManager& p) { return p.insertText(5, std::string_view("ACGT"), 4); },
         "104 bp"},
        {"blank", [](PlasmidManager& p) { return p.insertText(100, std::nullopt, 1000); },
         "1100 bp"},
        {"replace",
         [](PlasmidManager& p) { return p.replaceRegion(0, 49, std::string_view("GG"), 2); },
         "52 bp"},
        {"insert plasmid", [&](PlasmidManager& p) { return p.insertPlasmid(0, other); }, "130 bp"},
        {"replace with plasmid",
         [&](PlasmidManager& p) { return p.replaceWithPlasmid(0, 9, other); }, "120 bp"},
        {"refused", [](PlasmidManager& p) { return p.deleteRegion(5, 200); }, "100 bp"},
        {"open", [](PlasmidManager& p) { return p.openAt(40); }, "100 bp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases = alphabetBases(100);
        sequence->definition = "pTitle";
        plasmid.setSequence(std::move(sequence), false);
        TextObject* size = static_cast<TextObject*>(plasmid.objectAt(1));
        // Horizontal centre of the size text before the edit. Integer halving of a changed width
        // lets it drift by one.
        const std::int32_t middle = size->bounds.left + size->bounds.width() / 2;
        // Texts that merely look alike stay as they are.
        TextObject* lookalike = addText(plasmid, "100 bps");
        TextObject* otherSize = addText(plasmid, "99 bp");
        c.edit(plasmid);
        EXPECT_EQ(size->getLabel(), c.size);
        // The rewritten text has one plain style per character.
        EXPECT_EQ(size->text.styles, std::string(size->text.text.size(), char(StyleText::kPlain)));
        EXPECT_LE(std::abs(size->bounds.left + size->bounds.width() / 2 - middle), 1)
            << "a centred text stays centred";
        EXPECT_EQ(lookalike->getLabel(), "100 bps");
        EXPECT_EQ(otherSize->getLabel(), "99 bp");
        EXPECT_EQ(static_cast<TextObject*>(plasmid.objectAt(0))->getLabel(), "pTitle");
    }
}

// --- layout entry points ---

TEST(SequenceEditing, DeferredLayoutIsMarkedPending) {
    // After beginDeferredLayout, an edit leaves both the arc layout and the label layout marked
    // pending.
    PlasmidManager plasmid;
    makePlasmid(plasmid, 40);
    plasmid.beginDeferredLayout();
    ASSERT_TRUE(plasmid.insertText(0, std::nullopt, 2));
    EXPECT_TRUE(plasmid.arcsPending());
    EXPECT_TRUE(plasmid.labelsPending());
}

} // namespace
} // namespace orbicle
