/*
 * Checks the undo history of PlasmidDocument: FeatureListDelta on its own, then round trips of
 * object changes, sequence edits and whole-plasmid changes, the modified flag, the merging of
 * typed keys and text moves, and undo during deferred updates. The fixture loads pBR322, labels up
 * to three of its features as arcs, adds a marker and a text, and saves the result to a temporary
 * file, so each fixture test starts unmodified with a file behind it. expectRoundTrip compares the
 * written plasmid bytes before and after a change through undo, redo and undo. startFrom prepares
 * a saved starting state outside the history.
 */
#include "core/import/genbank_reader.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "gui/app/change_plasmid_options_command.h"
#include "gui/app/feature_list_delta.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/sequence_edit_command.h"
#include "recording_prompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

QString dataPath(const char* relative) {
    return QString::fromLatin1(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

// A failed read is reported through EXPECT_TRUE, but the record is still returned so the test can
// go on.
std::unique_ptr<SequenceData> readRecord(const char* relative) {
    auto record = std::make_unique<SequenceData>();
    EXPECT_TRUE(readGenBank(*record, dataPath(relative).toStdString()));
    return record;
}

// The first object of the kind in stored order, or nullptr if there is none.
ObjectBase* firstOfKind(const PlasmidManager& plasmid, ObjectKind kind) {
    for (const auto& object : plasmid.objects())
        if (object->kind() == kind)
            return object.get();
    return nullptr;
}

// A feature with the single range start .. end; count is the number of positions set.
Feature named(const char* product, std::int32_t start, std::int32_t end) {
    Feature feature;
    feature.key = 7;
    feature.product = product;
    feature.positions[0] = start;
    feature.positions[1] = end;
    feature.count = 2;
    return feature;
}

TEST(FeatureListDeltaTest, RebuildsTheKeptListFromAnyOther) {
    using List = std::vector<Feature>;
    const List three = {named("bla", 10, 20), named("rop", 30, 40), named("ori", 50, 60)};
    List shifted = three;
    for (Feature& feature : shifted)
        feature.positions[0] += 5, feature.positions[1] += 5;
    // bla is split into pieces, while rop and ori are shifted.
    const List cut = {named("bla", 10, 14), named("bla (fragment)", 20, 26),
                      named("bla (fragment)", 27, 30), named("rop", 36, 46), named("ori", 56, 66)};
    List nested; // more pieces in a row than the counterpart search looks ahead
    for (int i = 0; i < 40; ++i)
        nested.push_back(named("piece (fragment)", i, i + 1));
    nested.push_back(named("ori", 50, 60));
    struct Case {
        const char* name;
        List kept;
        List reference;
    };
    const Case cases[] = {
        {"same", three, three},
        {"moved", three, shifted},
        {"cut", three, cut},
        {"pieces undone", cut, three},
        {"dropped", three, {three[0], three[2]}},
        {"added", {three[1]}, three},
        {"nothing kept", {}, three},
        {"nothing to refer to", three, {}},
        {"far counterpart", three, nested},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // between records how kept differs from reference; rebuild applied to that same reference
        // must give back kept exactly, whatever the difference.
        EXPECT_EQ(FeatureListDelta::between(c.kept, c.reference).rebuild(c.reference), c.kept);
    }
}

/// A view that counts what it hears.
class CountingView final : public DocumentView {
  public:
    // Attached on construction and detached in the destructor, so the document stops notifying it
    // before it is gone.
    explicit CountingView(PlasmidDocument& document) : document_(document) {
        document_.attachView(this);
    }
    ~CountingView() override { document_.detachView(this); }
    PlasmidDocument& document() const override { return document_; }
    // Only the kind of each notification is kept, in the order of arrival.
    void documentNotify(const DocumentNotification& n) override { changes.push_back(n.change); }
    QWidget* viewWidget() override { return nullptr; }
    QString captionSuffix() const override { return {}; }
    bool handleCommand(int) override { return false; }
    bool commandState(int, bool&) const override { return false; }
    std::vector<MenuLayout> menus() const override { return {}; }

    std::vector<DocumentChange> changes;

  private:
    PlasmidDocument& document_;
};

/// pBR322 with its coding sequences as arcs, a marker and a free text: a map with every kind
/// of object, features and a sequence, saved so that the document is unchanged.
class UndoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlasmidManager& plasmid = document.plasmid();
        plasmid.setSequence(readRecord("genbank/pBR322.gb"), false);
        std::vector<Feature> coding;
        // Only features with at least two positions are taken, three at most, to become arcs.
        for (const Feature& feature : plasmid.sequence->features)
            if (feature.count >= 2 && coding.size() < 3)
                coding.push_back(feature);
        plasmid.labelFeatures(coding);
        // 4359 lies inside pBR322, whose 4361 bases grow to 4362 after one inserted base in the
        // last test.
        plasmid.addObject(std::make_unique<MarkerObject>(StyleText("EcoRI"), 4359));
        auto note = std::make_unique<TextObject>(StyleText("a note"));
        note->bounds = Rect{-2000, 2000, -1000, 2200};
        plasmid.addObject(std::move(note));
        // Saving makes the current state the saved one, so the document starts unmodified and
        // commit and revert have a file.
        ASSERT_TRUE(document.saveAs(QDir(dir.path()).filePath("pbr.pls")));
    }

    std::string bytes() const { return writePlasmid(document.plasmid()); }
    QUndoStack& stack() const { return *document.undoStack(); }

    /// Runs the change as one step, then undoes, redoes and undoes it again: each way the
    /// plasmid's bytes are exactly those before or after the change. Ends where it started.
    void expectRoundTrip(const std::function<bool(PlasmidDocument&)>& change) {
        const std::string before = bytes();
        const bool modifiedBefore = document.isModified();
        // The stack index before the change; exactly one more step must follow it.
        const int steps = stack().index();
        ASSERT_TRUE(change(document));
        const std::string after = bytes();
        ASSERT_NE(after, before) << "the change changed something";
        ASSERT_EQ(stack().index(), steps + 1) << "one undoable step";
        EXPECT_TRUE(document.isModified());
        stack().undo();
        EXPECT_EQ(bytes(), before) << "undo";
        // Undo returns the modified flag to its value before the change, not simply to false.
        EXPECT_EQ(document.isModified(), modifiedBefore);
        stack().redo();
        EXPECT_EQ(bytes(), after) << "redo";
        // Ending undone leaves the plasmid as it started; the next push onto the QUndoStack drops
        // the step left above the index.
        stack().undo();
        EXPECT_EQ(bytes(), before) << "undo again";
    }
    /// Changes the plasmid outside the history and saves it, as the start of a case.
    void startFrom(const std::function<void(PlasmidManager&)>& change) {
        change(document.plasmid());
        // The true argument reports a change made outside the history, and commit then saves it,
        // so the case starts unmodified.
        document.notifyPlasmidChanged(true);
        ASSERT_TRUE(document.commit());
    }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
    PlasmidDocument document;
};

TEST_F(UndoTest, MapObjectChangesRoundTrip) {
    struct Case {
        const char* name;
        std::function<bool(PlasmidDocument&)> change;
    };
    const Case cases[] = {
        {"move texts",
         [](PlasmidDocument& d) {
             d.selectObject(firstOfKind(d.plasmid(), ObjectKind::Text), true);
             return d.moveSelectedTexts(120, -40);
         }},
        {"delete a marker and an arc",
         [](PlasmidDocument& d) {
             d.selectObject(firstOfKind(d.plasmid(), ObjectKind::Marker), true);
             d.selectObject(firstOfKind(d.plasmid(), ObjectKind::Arc), false);
             return d.deleteSelected();
         }},
        {"add a marker",
         [](PlasmidDocument& d) {
             return d.addObject(std::make_unique<MarkerObject>(StyleText("new"), 2000)) != nullptr;
         }},
        {"edit an arc's properties",
         [](PlasmidDocument& d) {
             // The edit runs inside changeObjects under the given step name, so one undo restores
             // the arc's text, colour and font size together.
             return d.changeObjects("Edit Item", [](PlasmidManager& p) {
                 return p.editObject(firstOfKind(p, ObjectKind::Arc), [](ObjectBase& object) {
                     auto& arc = static_cast<ArcObject&>(object);
                     arc.text = StyleText("renamed gene");
                     arc.color = 0x0000FF;
                     arc.font.size = 200;
                     return true;
                 });
             });
         }},
        {"label features",
         [](PlasmidDocument& d) {
             return d.changeObjects("Label Features", [](PlasmidManager& p) {
                 p.labelFeatures(p.sequence->features);
                 return true;
             });
         }},
        {"plasmid options",
         [](PlasmidDocument& d) {
             // The options command is created before the options change and pushed after it; undo
             // must then bring back the bytes from before, including the recomputed arcs and
             // labels.
             auto undo = std::make_unique<ChangePlasmidOptionsCommand>(d);
             d.plasmid().options.radius = 2880;
             d.plasmid().options.arcsOutside = true;
             d.plasmid().recomputeAllArcs();
             d.plasmid().layoutAllLabels();
             d.push(std::move(undo));
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoundTrip(c.change);
    }
}

TEST_F(UndoTest, SequenceEditsRoundTrip) {
    PlasmidManager other;
    other.setSequence(readRecord("genbank/pUC19.gb"), false);
    other.addObject(std::make_unique<MarkerObject>(StyleText("lac"), 300));
    // Pairs a BaseChange describing the bases touched with the operation that touches them, and
    // runs both through editSequence as one step named Edit.
    const auto edit = [](BaseChange where, std::function<bool(PlasmidManager&)> change) {
        return [=](PlasmidDocument& d) { return d.editSequence("Edit", where, change); };
    };
    struct Case {
        const char* name;
        std::function<bool(PlasmidDocument&)> change;
    };
    const Case cases[] = {
        {"delete a region cutting an arc",
         edit(BaseChange::splice(100, 1500),
              [](PlasmidManager& p) { return p.deleteRegion(100, 1599); })},
        {"insert bases",
         edit(BaseChange::splice(4000, 0),
              [](PlasmidManager& p) { return p.insertText(4000, std::string_view("GAATTC"), 6); })},
        {"blank segment",
         edit(BaseChange::splice(0, 0),
              [](PlasmidManager& p) { return p.insertText(0, std::nullopt, 250); })},
        {"replace a region", edit(BaseChange::splice(10, 91),
                                  [](PlasmidManager& p) {
                                      return p.replaceRegion(10, 100, std::string_view("AT"), 2);
                                  })},
        {"insert a plasmid",
         edit(BaseChange::splice(2500, 0),
              [&other](PlasmidManager& p) { return p.insertPlasmid(2500, other); })},
        {"replace with a plasmid",
         edit(BaseChange::splice(0, 3000),
              [&other](PlasmidManager& p) { return p.replaceWithPlasmid(0, 2999, other); })},
        {"open the circle",
         edit(BaseChange::rotation(3000), [](PlasmidManager& p) { return p.openAt(3000); })},
        {"delete everything but one base",
         edit(BaseChange::splice(0, 4360),
              [](PlasmidManager& p) { return p.deleteRegion(0, 4359); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoundTrip(c.change);
    }
    // Closing needs a linear plasmid.
    startFrom([](PlasmidManager& p) { p.linear = true; });
    // closeCircle changes no bases, hence BaseChange::none().
    expectRoundTrip(edit(BaseChange::none(), [](PlasmidManager& p) { return p.closeCircle(); }));
}

TEST_F(UndoTest, ChangesOfTheWholePlasmidRoundTrip) {
    // A plasmid without sequence that an inserted text gives one; a blank plasmid made from an
    // empty one; an empty plasmid that takes a sequence file's record.
    startFrom([](PlasmidManager& p) { p.initBlank("pBlank", 500, false); });
    expectRoundTrip([](PlasmidDocument& d) {
        return d.editSequence("Typing", BaseChange::splice(10, 0), [](PlasmidManager& p) {
            return p.insertText(10, std::string_view("ACGT"), 4);
        });
    });
    EXPECT_EQ(document.plasmid().sequence, nullptr) << "the sequence it made went away";

    startFrom([](PlasmidManager& p) { p.reset(); });
    expectRoundTrip([](PlasmidDocument& d) {
        // initBlank and replaceContents are called on the document itself, and each must push
        // exactly one step.
        d.initBlank("pNew", 3000, true);
        return true;
    });
    expectRoundTrip([](PlasmidDocument& d) {
        d.replaceContents("Insert GenBank File", [](PlasmidManager& p) {
            p.setSequence(readRecord("genbank/pUC19.gb"), false);
        });
        return true;
    });
}

TEST_F(UndoTest, ModifiedFollowsTheSavedState) {
    EXPECT_FALSE(document.isModified());
    std::vector<bool> reported;
    QObject::connect(&document, &PlasmidDocument::modifiedChanged,
                     [&reported](bool modified) { reported.push_back(modified); });
    document.selectObject(firstOfKind(document.plasmid(), ObjectKind::Marker), true);
    ASSERT_TRUE(document.deleteSelected());
    EXPECT_TRUE(document.isModified());
    stack().undo();
    EXPECT_FALSE(document.isModified());
    stack().redo();
    ASSERT_TRUE(document.commit());
    EXPECT_FALSE(document.isModified());
    stack().undo();
    EXPECT_TRUE(document.isModified()) << "the saved file holds the change undone";
    // Modified turns true on the delete, false on undo, true on redo, false on commit and true on
    // undoing past the save: five signals.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true, false, true}));

    // A change that bypasses the history drops it: its steps would not fit the plasmid.
    document.plasmid().length += 10;
    document.notifyPlasmidChanged(true);
    // A count of 0 shows the whole history was dropped, while the document stays modified.
    EXPECT_EQ(stack().count(), 0);
    EXPECT_TRUE(document.isModified());

    // Reading the file again starts a new history with an unchanged document.
    ASSERT_TRUE(document.addObject(std::make_unique<MarkerObject>(StyleText("m"), 5)));
    // revert reads the saved file again, discarding the marker just added along with the history.
    ASSERT_TRUE(document.revert());
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(UndoTest, TypedAndDeletedBasesMergeIntoOneStep) {
    const std::string saved = bytes();
    // Every key uses kTypingId, the id passed to editSequence for steps that may merge.
    const auto type = [this](std::int32_t at, char base) {
        return document.editSequence(
            "Typing", BaseChange::splice(at, 0),
            [=](PlasmidManager& p) { return p.insertText(at, std::string_view(&base, 1), 1); },
            SequenceEditCommand::kTypingId);
    };
    const auto erase = [this](std::int32_t at) {
        return document.editSequence(
            "Delete", BaseChange::splice(at, 1),
            [=](PlasmidManager& p) { return p.deleteRegion(at, at); },
            SequenceEditCommand::kTypingId);
    };
    // Inside the tetracycline resistance gene (86..1276), whose feature the first key cuts.
    const std::size_t features = document.plasmid().sequence->features.size();
    // Three adjacent keys at 1000, 1001 and 1002 form one step.
    ASSERT_TRUE(type(1000, 'g') && type(1001, 'a') && type(1002, 't'));
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(document.plasmid().sequence->bases.substr(1000, 3), "gat");
    EXPECT_GT(document.plasmid().sequence->features.size(), features);
    const std::string typed = bytes();
    ASSERT_TRUE(erase(1002) && erase(1001)); // backspace twice
    ASSERT_TRUE(erase(1001) && erase(1001)); // then delete forward twice
    // The four deletions form a second step: they merge with each other but not with the typing.
    EXPECT_EQ(stack().count(), 2);
    ASSERT_TRUE(type(3000, 'c')); // elsewhere: a step of its own
    EXPECT_EQ(stack().count(), 3);
    // Undoing the stray key and the deletions gives back the typed bytes; one more undo reaches
    // the saved ones.
    stack().undo();
    stack().undo();
    EXPECT_EQ(bytes(), typed);
    stack().undo();
    EXPECT_EQ(bytes(), saved);

    // Backspacing over a whole small feature drops it from the list; the merged step brings
    // it back with every feature after it.
    const auto small = std::find_if(
        document.plasmid().sequence->features.begin(), document.plasmid().sequence->features.end(),
        [](const Feature& f) { return f.count >= 2 && f.positions[1] - f.positions[0] < 6; });
    ASSERT_NE(small, document.plasmid().sequence->features.end());
    const std::int32_t first = small->positions[0];
    const std::int32_t last = small->positions[1];
    // Erases from the feature's last base down to its first, e.g. a feature at 6 .. 10 is erased
    // at 10, 9, 8, 7 and 6, and all of these merge into one step.
    for (std::int32_t at = last; at >= first; --at)
        ASSERT_TRUE(erase(at));
    // With all its bases gone the feature is dropped, leaving one fewer than at the start.
    EXPECT_EQ(document.plasmid().sequence->features.size(), features - 1);
    stack().undo();
    EXPECT_EQ(bytes(), saved);

    // A save between two keys keeps them apart, so undo can return to the saved state.
    ASSERT_TRUE(type(10, 'g'));
    // The commit ends the merging, so the next key becomes a step of its own.
    ASSERT_TRUE(document.commit());
    const std::string savedAfterOne = bytes();
    ASSERT_TRUE(type(11, 'a'));
    stack().undo();
    EXPECT_EQ(bytes(), savedAfterOne);
    EXPECT_FALSE(document.isModified());
}

TEST_F(UndoTest, MovesOfTheSameTextsMerge) {
    const std::string saved = bytes();
    document.selectObject(firstOfKind(document.plasmid(), ObjectKind::Text), true);
    ASSERT_TRUE(document.moveSelectedTexts(100, 0));
    // Moves of the same selected texts merge into one step.
    ASSERT_TRUE(document.moveSelectedTexts(0, 50));
    EXPECT_EQ(stack().count(), 1);
    stack().undo();
    EXPECT_EQ(bytes(), saved);
    stack().redo();
    // Dragged back to where they started: no step is left, and nothing has changed.
    ASSERT_TRUE(document.moveSelectedTexts(-100, -50));
    EXPECT_EQ(stack().count(), 0);
    EXPECT_EQ(bytes(), saved);
    EXPECT_FALSE(document.isModified());
}

TEST_F(UndoTest, UndoWhileDeferredReachesOnlyTheReceiver) {
    CountingView editor(document);
    CountingView map(document);
    // The editor is named as the receiver; the other attached views must wait for
    // endDeferredUpdates.
    document.beginDeferredUpdates(&editor);
    const std::string before = bytes();
    ASSERT_TRUE(document.editSequence("Typing", BaseChange::splice(0, 0), [](PlasmidManager& p) {
        return p.insertText(0, std::string_view("A"), 1);
    }));
    // Label layout is left pending while updates are deferred.
    EXPECT_TRUE(document.plasmid().labelsPending());
    stack().undo();
    EXPECT_TRUE(map.changes.empty()) << "the other views wait for the deferral to end";
    EXPECT_EQ(editor.changes.back(), DocumentChange::PlasmidChanged);
    // Ending the deferral delivers the change to the map as well.
    document.endDeferredUpdates();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(map.changes.back(), DocumentChange::PlasmidChanged);
    stack().redo();
    EXPECT_EQ(document.plasmid().sequence->bases[0], 'A');
    // 4361 bases plus the one redone insertion.
    EXPECT_EQ(document.plasmid().length, 4362);
}

} // namespace
} // namespace orbicle
