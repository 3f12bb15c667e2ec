#include "core/model/arc_object.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/global_options.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

using namespace orbicle;

namespace {

template <typename T> T* addTo(PlasmidManager& plasmid, std::unique_ptr<T> object) {
    T* raw = object.get();
    plasmid.AddObject(std::move(object));
    return raw;
}

} // namespace

TEST(ObjectDescribe, UsesTheFixedFormats) {
    TextObject text(StyleText("pUC19"));
    EXPECT_EQ(text.Describe(), "Text \"pUC19\"");
    MarkerObject marker(StyleText("EcoRI"), 396);
    EXPECT_EQ(marker.Describe(), "Marker (396) \"EcoRI\"");
    ArcObject arc(StyleText("lacZ"), 10, 1);
    EXPECT_EQ(arc.Describe(), "Arc (10-10) \"lacZ\"");
    EXPECT_EQ(arc.GetMiddle(), 10);
    ArcObject longArc(StyleText(""), 100, 301);
    EXPECT_EQ(longArc.GetMiddle(), 250);
    EXPECT_EQ(marker.GetMiddle(), 396);
}

TEST(ObjectDescribe, ClassPredicates) {
    TextObject text;
    MarkerObject marker;
    ArcObject arc;
    EXPECT_TRUE(text.IsText());
    EXPECT_FALSE(marker.IsText());
    EXPECT_FALSE(arc.IsText());
    EXPECT_EQ(arc.Kind(), ObjectKind::Arc);
    auto copy = arc.Clone();
    EXPECT_EQ(copy->Kind(), ObjectKind::Arc);
}

TEST(NumberSuffix, FollowsLabelAndOwnerOptions) {
    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto* marker = addTo(plasmid, std::make_unique<MarkerObject>(StyleText("BamHI"), 417));
    auto* empty = addTo(plasmid, std::make_unique<MarkerObject>(StyleText(""), 12));
    auto* arc = addTo(plasmid, std::make_unique<ArcObject>(StyleText("bla"), 100, 50));
    auto* emptyArc = addTo(plasmid, std::make_unique<ArcObject>(StyleText(""), 5, 30));

    EXPECT_EQ(marker->GetNumberSuffix(), "");
    EXPECT_EQ(empty->GetNumberSuffix(), "(12)");
    EXPECT_EQ(arc->GetNumberSuffix(), "");
    EXPECT_EQ(emptyArc->GetNumberSuffix(), "(5-34)");

    plasmid.options.markerNumberedLabels = true;
    EXPECT_EQ(marker->GetNumberSuffix(), " (417)");
    EXPECT_EQ(arc->GetNumberSuffix(), "") << "arcs follow their own switch";
    plasmid.options.arcNumberedLabels = true;
    EXPECT_EQ(arc->GetNumberSuffix(), " (100-149)");

    // Once out of the plasmid only the empty-label rule applies.
    std::unique_ptr<ObjectBase> removed = plasmid.RemoveObject(marker);
    ASSERT_EQ(removed.get(), marker);
    EXPECT_EQ(marker->owner, nullptr);
    EXPECT_EQ(marker->GetNumberSuffix(), "");
}

TEST(ObjectManagerList, AddRemoveIndexAndSelection) {
    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto* a = addTo(plasmid, std::make_unique<TextObject>(StyleText("a")));
    auto* b = addTo(plasmid, std::make_unique<MarkerObject>(StyleText("b"), 1));
    auto* c = addTo(plasmid, std::make_unique<ArcObject>(StyleText("c"), 1, 2));
    EXPECT_EQ(a->owner, &plasmid);
    EXPECT_EQ(plasmid.IndexOf(c), 2);

    TextObject stranger;
    plasmid.SetSelected(&stranger, true);
    EXPECT_FALSE(stranger.selected) << "objects outside the list are left alone";
    EXPECT_EQ(plasmid.RemoveObject(&stranger), nullptr);

    plasmid.SetSelected(c, true);
    plasmid.SetSelected(b, true);
    EXPECT_EQ(plasmid.FirstSelected(), b);
    EXPECT_EQ(plasmid.SelectedObjects(), (std::vector<ObjectBase*>{b, c}));

    auto taken = plasmid.RemoveObject(b);
    EXPECT_EQ(plasmid.ObjectCount(), 2u);
    EXPECT_EQ(plasmid.IndexOf(b), -1);
    EXPECT_EQ(plasmid.IndexOf(c), 1);
    plasmid.Clear();
    EXPECT_EQ(plasmid.ObjectCount(), 0u);
}

TEST(ObjectManagerEdit, NewObjectsTakeTheGlobalFontOfTheirClass) {
    GlobalOptions& global = GlobalOptions::current();
    const GlobalOptions saved = global;
    global.textFont.faceName = "Text Face";
    global.markerFont.faceName = "Marker Face";
    global.arcFont.faceName = "Arc Face";

    PlasmidManager plasmid;
    plasmid.length = 1000;
    auto accept = [](ObjectBase&) { return true; };
    auto* arc = plasmid.EditAndAddNewObject(std::make_unique<ArcObject>(), accept);
    auto* marker = plasmid.EditAndAddNewObject(std::make_unique<MarkerObject>(), accept);
    auto* text = plasmid.EditAndAddNewObject(std::make_unique<TextObject>(), accept);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(static_cast<ArcObject*>(arc)->font.faceName, "Arc Face");
    EXPECT_EQ(static_cast<MarkerObject*>(marker)->font.faceName, "Marker Face");
    EXPECT_EQ(static_cast<TextObject*>(text)->font.faceName, "Text Face");

    PlasmidManager* ownerSeenByEditor = nullptr;
    auto cancel = [&](ObjectBase& object) {
        ownerSeenByEditor = object.owner;
        return false;
    };
    EXPECT_EQ(plasmid.EditAndAddNewObject(std::make_unique<TextObject>(), cancel), nullptr);
    EXPECT_EQ(ownerSeenByEditor, &plasmid);
    EXPECT_EQ(plasmid.ObjectCount(), 3u);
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
    EXPECT_FALSE(plasmid.EditObject(&stranger, editor));
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(plasmid.EditObject(text, editor));
    EXPECT_FALSE(plasmid.EditObjectAt(5, editor));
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
    for (const Case& c : cases) {
        TextObject text(StyleText("ab"));
        text.alignment = c.alignment;
        text.bounds = {100, 50, 0, 0};
        text.MeasureBounds(measurer);
        EXPECT_EQ(text.bounds, (TRect{100, 50, 407, 320}));
        text.text = StyleText("abcd");
        text.ReanchorBounds(measurer);
        EXPECT_EQ(text.bounds.left, c.left) << c.alignment;
        EXPECT_EQ(text.bounds.right, c.right) << c.alignment;
    }
}

TEST(TitleObjects, InitBlankPlacesTitleAboveAndSizeBelow) {
    PlasmidManager plasmid;
    plasmid.InitBlank("pTest", 5000, false);
    ASSERT_EQ(plasmid.ObjectCount(), 2u);
    const auto* title = static_cast<TextObject*>(plasmid.ObjectAt(0));
    const auto* size = static_cast<TextObject*>(plasmid.ObjectAt(1));
    EXPECT_EQ(title->GetLabel(), "pTest");
    EXPECT_EQ(size->GetLabel(), "5000 bp");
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
        plasmid.SetSequence(std::move(sequence), c.linear);
        ASSERT_EQ(plasmid.ObjectCount(), 1u) << "no title without definition or source file";
        const auto* size = static_cast<TextObject*>(plasmid.ObjectAt(0));
        EXPECT_EQ(size->GetLabel(), "1234 bp");
        const std::int32_t h = size->bounds.height();
        EXPECT_EQ(size->bounds.top, c.centred ? -(h / 2) : h) << c.linear;
        EXPECT_EQ(plasmid.linear, c.linear);
        EXPECT_EQ(plasmid.length, 1234);
    }
}

TEST(TitleObjects, SetSequenceTitleFromDefinitionElseSourceFile) {
    PlasmidManager plasmid;
    plasmid.InitBlank("old", 100, false);
    auto sequence = std::make_unique<SequenceData>();
    sequence->bases = "ACGT";
    sequence->sourceFile = "pBR322.gb";
    plasmid.SetSequence(std::move(sequence), false);
    ASSERT_EQ(plasmid.ObjectCount(), 2u);
    EXPECT_EQ(static_cast<TextObject*>(plasmid.ObjectAt(0))->GetLabel(), "pBR322.gb");
    EXPECT_EQ(static_cast<TextObject*>(plasmid.ObjectAt(1))->GetLabel(), "4 bp");

    // A null sequence only drops the old one; the objects stay.
    plasmid.SetSequence(nullptr, true);
    EXPECT_EQ(plasmid.sequence, nullptr);
    EXPECT_EQ(plasmid.ObjectCount(), 2u);
}

TEST(DeferredLayout, RequestsWaitUntilTheDeferralEnds) {
    PlasmidManager plasmid;
    plasmid.BeginDeferredLayout();
    plasmid.RecomputeAllArcs();
    plasmid.LayoutAllLabels();
    EXPECT_TRUE(plasmid.arcsPending);
    EXPECT_TRUE(plasmid.labelsPending);
    plasmid.EndDeferredLayout();
    EXPECT_FALSE(plasmid.layoutDeferred);
    EXPECT_FALSE(plasmid.arcsPending);
    EXPECT_FALSE(plasmid.labelsPending);
}

TEST(MarkerBounds, CoverTheLeaderLine) {
    MarkerObject marker(StyleText("x"), 1);
    marker.bounds = {100, 100, 200, 150};
    marker.labelPoint = {90, 125};
    marker.sitePoint = {0, -1728};
    EXPECT_EQ(marker.GetBounds(), (TRect{-5, -1733, 200, 150}));
}
