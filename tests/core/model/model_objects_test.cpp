/*
 * Exercises the plasmid's text, marker and arc objects and the PlasmidManager list that owns them:
 * describe strings, midpoints, numbered-label suffixes, add and remove with owner pointers and
 * selection, editor callbacks for new and existing objects, text bounds after a label change, the
 * title and size texts from initBlank and setSequence, deferred layout and marker bounds.
 * addObject sets each object's owner, and the option-driven suffixes and list-only operations
 * depend on that owner being set.
 */
#include "core/model/arc_object.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

using namespace orbicle;

namespace {

// The raw pointer is taken before ownership moves into the list, so the test can keep using the
// object afterwards.
template <typename T> T* addTo(PlasmidManager& plasmid, std::unique_ptr<T> object) {
    T* raw = object.get();
    plasmid.addObject(std::move(object));
    return raw;
}

} // namespace

TEST(ObjectDescribe, UsesTheFixedFormats) {
    TextObject text(StyleText("pUC19"));
    EXPECT_EQ(text.describe(), "Text \"pUC19\"");
    MarkerObject marker(StyleText("EcoRI"), 396);
    EXPECT_EQ(marker.describe(), "Marker (396) \"EcoRI\"");
    ArcObject arc(StyleText("lacZ"), 10, 1);
    EXPECT_EQ(arc.describe(), "Arc (10-10) \"lacZ\"");
    // An arc of length 1 starts and ends at 10, so its middle is 10; one of length 301 from 100
    // spans 100..400, so its middle is 250.
    EXPECT_EQ(arc.getMiddle(), 10);
    ArcObject longArc(StyleText(""), 100, 301);
    EXPECT_EQ(longArc.getMiddle(), 250);
    EXPECT_EQ(marker.getMiddle(), 396);
}

TEST(ObjectDescribe, ClassPredicates) {
    TextObject text;
    MarkerObject marker;
    ArcObject arc;
    EXPECT_TRUE(text.isText());
    EXPECT_FALSE(marker.isText());
    EXPECT_FALSE(arc.isText());
    EXPECT_EQ(arc.kind(), ObjectKind::Arc);
    auto copy = arc.clone();
    EXPECT_EQ(copy->kind(), ObjectKind::Arc);
}

TEST(NumberSuffix, FollowsLabelAndOwnerOptions) {
    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto* marker = addTo(plasmid, std::make_unique<MarkerObject>(StyleText("BamHI"), 417));
    auto* empty = addTo(plasmid, std::make_unique<MarkerObject>(StyleText(""), 12));
    auto* arc = addTo(plasmid, std::make_unique<ArcObject>(StyleText("bla"), 100, 50));
    auto* emptyArc = addTo(plasmid, std::make_unique<ArcObject>(StyleText(""), 5, 30));

    // With numbered labels off, only an empty label gets a suffix, with no leading space: the
    // marker's position, or the arc's first and last base, 5 + 30 - 1 = 34.
    EXPECT_EQ(marker->getNumberSuffix(), "");
    EXPECT_EQ(empty->getNumberSuffix(), "(12)");
    EXPECT_EQ(arc->getNumberSuffix(), "");
    EXPECT_EQ(emptyArc->getNumberSuffix(), "(5-34)");

    // Turning a class's numbered-labels option on adds a suffix with a leading space to labelled
    // objects of that class only.
    plasmid.options.markerNumberedLabels = true;
    EXPECT_EQ(marker->getNumberSuffix(), " (417)");
    EXPECT_EQ(arc->getNumberSuffix(), "") << "arcs follow their own switch";
    plasmid.options.arcNumberedLabels = true;
    EXPECT_EQ(arc->getNumberSuffix(), " (100-149)");

    // Once out of the plasmid only the empty-label rule applies.
    std::unique_ptr<ObjectBase> removed = plasmid.removeObject(marker);
    ASSERT_EQ(removed.get(), marker);
    EXPECT_EQ(marker->owner, nullptr);
    EXPECT_EQ(marker->getNumberSuffix(), "");
}

TEST(ObjectManagerList, AddRemoveIndexAndSelection) {
    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto* a = addTo(plasmid, std::make_unique<TextObject>(StyleText("a")));
    auto* b = addTo(plasmid, std::make_unique<MarkerObject>(StyleText("b"), 1));
    auto* c = addTo(plasmid, std::make_unique<ArcObject>(StyleText("c"), 1, 2));
    EXPECT_EQ(a->owner, &plasmid);
    EXPECT_EQ(plasmid.indexOf(c), 2);

    TextObject stranger;
    plasmid.setSelected(&stranger, true);
    EXPECT_FALSE(stranger.selected) << "objects outside the list are left alone";
    EXPECT_EQ(plasmid.removeObject(&stranger), nullptr);

    plasmid.setSelected(c, true);
    plasmid.setSelected(b, true);
    EXPECT_EQ(plasmid.firstSelected(), b);
    // firstSelected and selectedObjects follow list order, not the order of selection.
    EXPECT_EQ(plasmid.selectedObjects(), (std::vector<ObjectBase*>{b, c}));

    auto taken = plasmid.removeObject(b);
    EXPECT_EQ(plasmid.objectCount(), 2u);
    EXPECT_EQ(plasmid.indexOf(b), -1);
    EXPECT_EQ(plasmid.indexOf(c), 1);
    plasmid.clear();
    EXPECT_EQ(plasmid.objectCount(), 0u);
}

TEST(ObjectManagerEdit, NewObjectsTakeTheGlobalFontOfTheirClass) {
    // GlobalOptions::current() is shared process-wide, so the test saves it and puts it back at
    // the end.
    GlobalOptions& global = GlobalOptions::current();
    const GlobalOptions saved = global;
    global.textFont.faceName = "Text Face";
    global.markerFont.faceName = "Marker Face";
    global.arcFont.faceName = "Arc Face";

    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto accept = [](ObjectBase&) { return true; };
    auto* arc = plasmid.editAndAddNewObject(std::make_unique<ArcObject>(), accept);
    auto* marker = plasmid.editAndAddNewObject(std::make_unique<MarkerObject>(), accept);
    auto* text = plasmid.editAndAddNewObject(std::make_unique<TextObject>(), accept);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(static_cast<ArcObject*>(arc)->font.faceName, "Arc Face");
    EXPECT_EQ(static_cast<MarkerObject*>(marker)->font.faceName, "Marker Face");
    EXPECT_EQ(static_cast<TextObject*>(text)->font.faceName, "Text Face");

    PlasmidManager* ownerSeenByEditor = nullptr;
    // The editor already sees the plasmid as owner, yet returning false keeps the object out of
    // the list and makes the call return null.
    auto cancel = [&](ObjectBase& object) {
        ownerSeenByEditor = object.owner;
        return false;
    };
    EXPECT_EQ(plasmid.editAndAddNewObject(std::make_unique<TextObject>(), cancel), nullptr);
    EXPECT_EQ(ownerSeenByEditor, &plasmid);
    EXPECT_EQ(plasmid.objectCount(), 3u);
    global = saved;
}

TEST(ObjectManagerEdit, EditObjectOnlyForListMembers) {
    PlasmidManager plasmid;
    auto* text = addTo(plasmid, std::make_unique<TextObject>(StyleText("x")));
    int edits = 0;
    auto editor = [&](ObjectBase&) {
        ++edits;
        return true;
    };
    TextObject stranger;
    EXPECT_FALSE(plasmid.editObject(&stranger, editor));
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(plasmid.editObject(text, editor));
    // No object sits at index 5, so editObjectAt returns false without calling the editor and
    // edits stays 1.
    EXPECT_FALSE(plasmid.editObjectAt(5, editor));
    EXPECT_EQ(edits, 1);
}

TEST(TextBounds, ReanchorKeepsTheAlignedEdge) {
    const FixedTextMeasurer& measurer = FixedTextMeasurer::instance();
    struct Case {
        std::uint16_t alignment;
        std::int32_t left, right; // expected after growing from "ab" to "abcd"
    };
    // Size 120 -> 240 units high, 120 per character, plus a quarter line (270 / 4 = 67).
    const Case cases[] = {{kAlignLeft, 100, 100 + 547},
                          {kAlignRight, 407 - 547, 407},
                          {kAlignCenter, 253 - 273, 253 - 273 + 547}};
    // "ab" measures 2 × 120 + 67 = 307 wide, so right is 407; "abcd" measures 547. Left alignment
    // keeps left at 100, right alignment keeps right at 407, and centre keeps the middle 100 + 307
    // / 2 = 253, giving left 253 - 547 / 2 = 253 - 273.
    for (const Case& c : cases) {
        TextObject text(StyleText("ab"));
        text.alignment = c.alignment;
        text.bounds = {100, 50, 0, 0};
        text.measureBounds(measurer);
        // measureBounds keeps the top-left corner and sets the width to 307 and the height to 270
        // from the text.
        EXPECT_EQ(text.bounds, (Rect{100, 50, 407, 320}));
        text.text = StyleText("abcd");
        text.reanchorBounds(measurer);
        EXPECT_EQ(text.bounds.left, c.left) << c.alignment;
        EXPECT_EQ(text.bounds.right, c.right) << c.alignment;
    }
}

TEST(TitleObjects, InitBlankPlacesTitleAboveAndSizeBelow) {
    PlasmidManager plasmid;
    plasmid.initBlank("pTest", 5000, false);
    ASSERT_EQ(plasmid.objectCount(), 2u);
    const auto* title = static_cast<TextObject*>(plasmid.objectAt(0));
    const auto* size = static_cast<TextObject*>(plasmid.objectAt(1));
    EXPECT_EQ(title->getLabel(), "pTest");
    EXPECT_EQ(size->getLabel(), "5000 bp");
    // initBlank puts the title one text height above the origin and the size text one height
    // below, with the title centred on x = 0.
    const std::int32_t h = title->bounds.height();
    EXPECT_EQ(title->bounds.top, -2 * h);
    EXPECT_EQ(title->bounds.bottom, -h);
    EXPECT_EQ(size->bounds.top, size->bounds.height());
    EXPECT_EQ(title->bounds.left, -(title->bounds.width() / 2));
    EXPECT_EQ(plasmid.length, 5000);
    EXPECT_EQ(plasmid.sequence, nullptr);
}

TEST(TitleObjects, SizeTextAloneIsCentredUnlessLinearSequence) {
    struct Case {
        bool linear;
        bool centred;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases = std::string(1234, 'A');
        plasmid.setSequence(std::move(sequence), c.linear);
        ASSERT_EQ(plasmid.objectCount(), 1u) << "no title without definition or source file";
        const auto* size = static_cast<TextObject*>(plasmid.objectAt(0));
        EXPECT_EQ(size->getLabel(), "1234 bp");
        const std::int32_t h = size->bounds.height();
        // On a circular map the lone size text is centred on the origin; on a linear one it sits
        // one height below.
        EXPECT_EQ(size->bounds.top, c.centred ? -(h / 2) : h) << c.linear;
        EXPECT_EQ(plasmid.linear, c.linear);
        EXPECT_EQ(plasmid.length, 1234);
    }
}

TEST(TitleObjects, SetSequenceTitleIsThePlasmidsOwnName) {
    struct Case {
        const char* name;
        const char* definition;
        const char* sourceFile;
        const char* title;
    };
    // The rows show an accession-like name losing to the file's stem, the rest of a LOCUS line
    // after the name being dropped, backslash paths and extensions being stripped, and a whole
    // definition used as the title when it is the only field.
    const Case cases[] = {
        {"SYNPBR322", "Cloning vector pBR322, complete sequence", "/data/pBR322.gb", "pBR322"},
        {"NC_005816",
         "Yersinia pestis biovar Microtus str. 91001 plasmid pPCP1, complete sequence.",
         "/data/NC_005816.gb", "pPCP1"},
        {"NC_005816", "Yersinia pestis plasmid", "/data/x.gb", "x"}, // an accession is no name
        {"NC_005816", "", "", "NC_005816"},                          // unless there is nothing else
        {"SYNPBR322", "Cloning vector DNA, complete", "", "SYNPBR322"},
        {"pUC19       2686 bp ds-DNA     circular", "", "", "pUC19"}, // the rest of a LOCUS line
        {"Exported", "Standard E. coli vector", "/data/vectors/pUC19.gb", "pUC19"},
        {"", "", "C:\\maps\\pBAD30.gbk", "pBAD30"},
        {"", "A long definition line", "", "A long definition line"},
    };
    for (const Case& c : cases) {
        PlasmidManager plasmid;
        // initBlank first makes two objects, so a count of 2 afterwards shows that setSequence
        // replaces the title and size texts rather than adding to them.
        plasmid.initBlank("old", 100, false);
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases = "ACGT";
        sequence->name = c.name;
        sequence->definition = c.definition;
        sequence->sourceFile = c.sourceFile;
        plasmid.setSequence(std::move(sequence), false);
        ASSERT_EQ(plasmid.objectCount(), 2u) << c.title;
        EXPECT_EQ(static_cast<TextObject*>(plasmid.objectAt(0))->getLabel(), c.title);
        EXPECT_EQ(static_cast<TextObject*>(plasmid.objectAt(1))->getLabel(), "4 bp");
    }

    PlasmidManager plasmid;
    plasmid.initBlank("old", 100, false);
    auto sequence = std::make_unique<SequenceData>();
    sequence->bases = "ACGT";
    sequence->sourceFile = "pBR322.gb";
    plasmid.setSequence(std::move(sequence), false);
    ASSERT_EQ(plasmid.objectCount(), 2u);

    // A null sequence only drops the old one; the objects stay.
    plasmid.setSequence(nullptr, true);
    EXPECT_EQ(plasmid.sequence, nullptr);
    EXPECT_EQ(plasmid.objectCount(), 2u);
}

TEST(DeferredLayout, RequestsWaitUntilTheDeferralEnds) {
    PlasmidManager plasmid;
    plasmid.beginDeferredLayout();
    // While layout is deferred these calls only mark work as pending, and endDeferredLayout clears
    // the deferral and both pending flags.
    plasmid.recomputeAllArcs();
    plasmid.layoutAllLabels();
    EXPECT_TRUE(plasmid.arcsPending());
    EXPECT_TRUE(plasmid.labelsPending());
    plasmid.endDeferredLayout();
    EXPECT_FALSE(plasmid.layoutDeferred());
    EXPECT_FALSE(plasmid.arcsPending());
    EXPECT_FALSE(plasmid.labelsPending());
}

TEST(MarkerBounds, CoverTheLeaderLine) {
    MarkerObject marker(StyleText("x"), 1);
    marker.bounds = {100, 100, 200, 150};
    marker.labelPoint = {90, 125};
    marker.sitePoint = {0, -1728};
    // getBounds widens the label box to take in the leader-line points with 5 units to spare: left
    // 0 - 5 = -5 and top -1728 - 5 = -1733, while right and bottom already lie past both points.
    EXPECT_EQ(marker.getBounds(), (Rect{-5, -1733, 200, 150}));
}
