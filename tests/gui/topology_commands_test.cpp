/*
 * Checks the map view's commands that open a circular plasmid into a linear one and close it
 * again: when each is enabled, where the new origin comes from and what the document reports. The
 * fixture collects every DocumentChange from the document's notified signal. build() makes the
 * plasmid afresh with one marker and one arc, then clears the modified flag and the collected
 * changes, so each case, even inside a loop, counts only what its command does. When neither a
 * marker nor an arc is selected, the origin is asked for in OpenSequenceDialog, which the tests
 * answer through OnModalDialog hooks.
 */
#include "core/model/arc_object.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_file.h"
#include "gui/app/change_record.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/controls/number_edit.h"
#include "gui/map/map_view.h"
#include "gui/map/open_sequence_dialog.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Selecting all and deleting first makes the typed text replace the field instead of being added
// to it.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

/// A plasmid of 100 base pairs (no sequence) with a marker at 15 and an arc 40 .. 59, in a
/// map view, with the notifications its document sends.
class TopologyCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QObject::connect(&document, &PlasmidDocument::notified,
                         [this](DocumentChange change) { changes.push_back(change); });
        // The view is a fixture member, so Qt must not delete it when it closes.
        view.setAttribute(Qt::WA_DeleteOnClose, false);
        build();
    }
    // A marker at 15 and an arc of length 20 from 40, i.e. 40 .. 59, on a blank circle of 100 base
    // pairs.
    void build() {
        document.plasmid().initBlank("topo", 100, false);
        marker = document.addObject(std::make_unique<MarkerObject>(StyleText("mk"), 15));
        arc = document.addObject(std::make_unique<ArcObject>(StyleText("arc"), 40, 20));
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(arc, nullptr);
        // Setting up marks the document modified and sends notifications; both are cleared so the
        // checks see only the command under test.
        document.setModified(false);
        changes.clear();
    }

    bool enabled(int id) const {
        bool state = false;
        // Besides reporting whether the command is enabled, the view must claim it by returning
        // true.
        EXPECT_TRUE(view.commandState(id, state));
        return state;
    }
    std::int32_t positionOf(const ObjectBase* object) const {
        return static_cast<const MarkerObject*>(object)->position;
    }
    // The plasmid as written to a file, compared before and after to prove that nothing changed.
    std::string snapshot() const { return writePlasmid(document.plasmid()); }

    test::RecordingPrompts prompts;
    PlasmidDocument document;
    MapView view{document};
    ObjectBase* marker = nullptr;
    ObjectBase* arc = nullptr;
    std::vector<DocumentChange> changes;
};

TEST_F(TopologyCommandsTest, CommandsFollowTheTopology) {
    EXPECT_FALSE(enabled(kCmCloseSequence));
    EXPECT_TRUE(enabled(kCmOpenSequence));

    document.plasmid().setSelected(marker, true);
    // With the marker selected, open takes the marker's position as the origin without asking.
    view.handleCommand(kCmOpenSequence);
    EXPECT_TRUE(document.plasmid().linear);
    EXPECT_TRUE(enabled(kCmCloseSequence));
    EXPECT_FALSE(enabled(kCmOpenSequence));

    // A disabled command does nothing.
    changes.clear();
    view.handleCommand(kCmOpenSequence);
    EXPECT_TRUE(changes.empty());

    document.setModified(false);
    // Close returns the plasmid to circular, marks the document modified and sends one
    // PlasmidChanged.
    view.handleCommand(kCmCloseSequence);
    EXPECT_FALSE(document.plasmid().linear);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged});
}

TEST_F(TopologyCommandsTest, SelectedMarkerOrArcGivesTheOriginWithoutDialog) {
    struct Case {
        const char* name;
        bool selectArc;
        std::int32_t markerAfter;
        std::int32_t arcAfter;
    };
    // Opening at the marker (15) moves it to 0 and the arc to 40 - 15 = 25; opening at the arc
    // (40) moves it to 0 and the marker to 15 - 40 + 100 = 75.
    for (const Case& c : {Case{"marker", false, 0, 25}, Case{"arc", true, 75, 0}}) {
        SCOPED_TRACE(c.name);
        build();
        ObjectBase* chosen = c.selectArc ? arc : marker;
        document.plasmid().setSelected(chosen, true);
        // The hook rejects the dialog if it appears, and shown() proves that it never did.
        test::OnModalDialog<OpenSequenceDialog> noDialog([](OpenSequenceDialog& d) { d.reject(); });
        view.handleCommand(kCmOpenSequence);

        EXPECT_FALSE(noDialog.shown());
        EXPECT_TRUE(document.plasmid().linear);
        EXPECT_EQ(positionOf(marker), c.markerAfter);
        EXPECT_EQ(positionOf(arc), c.arcAfter);
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged});
    }
}

TEST_F(TopologyCommandsTest, DialogAsksForTheOriginWithinTheSequence) {
    // A selected text does not give an origin: the dialog asks.
    ObjectBase* title = document.plasmid().objects().front().get();
    ASSERT_EQ(title->kind(), ObjectKind::Text);
    document.plasmid().setSelected(title, true);

    QStringList messagesWhileOpen;
    test::OnModalDialog<OpenSequenceDialog> answer([&](OpenSequenceDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Sequence");
        EXPECT_EQ(dialog.basePairEdit()->text(), "0");
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels.append(label->text());
        EXPECT_TRUE(labels.contains("&Open sequence at base pair:"));
        EXPECT_TRUE(
            labels.contains("Base pairs will be renumbered. Some arc objects may be fragmented."));

        // 100 is past the last base, -1 is negative and the empty entry is no number; each must
        // leave the dialog open with a range message.
        for (const char* wrong : {"100", "-1", ""}) {
            typeInto(dialog.basePairEdit(), QString::fromLatin1(wrong));
            test::clickButton(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog.isVisible()) << wrong;
        }
        messagesWhileOpen = prompts.messages;
        // Base pair 50 moves the marker from 15 to 15 - 50 + 100 = 65.
        typeInto(dialog.basePairEdit(), "50");
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    view.handleCommand(kCmOpenSequence);

    ASSERT_TRUE(answer.shown());
    EXPECT_EQ(messagesWhileOpen, QStringList(3, "Value is not in the range 0 to 99."));
    EXPECT_TRUE(document.plasmid().linear);
    EXPECT_EQ(positionOf(marker), 65);
    // The arc 40 .. 59 held the new origin: it is cut into 90 .. 99 and 0 .. 9.
    EXPECT_EQ(positionOf(arc), 90);
    EXPECT_EQ(static_cast<const ArcObject*>(arc)->length, 10);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged});
}

TEST_F(TopologyCommandsTest, CancelAndEmptyPlasmidChangeNothing) {
    const std::string before = snapshot();
    test::OnModalDialog<OpenSequenceDialog> cancel(
        [](OpenSequenceDialog& dialog) { test::clickButton(dialog, QDialogButtonBox::Cancel); });
    view.handleCommand(kCmOpenSequence);
    ASSERT_TRUE(cancel.shown());
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(changes.empty());

    // A plasmid that has been emptied and marked linear does not close: it stays linear and
    // unmodified, and no notification is sent.
    document.plasmid().reset();
    document.plasmid().linear = true;
    document.setModified(false);
    view.handleCommand(kCmCloseSequence);
    EXPECT_TRUE(document.plasmid().linear);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace orbicle
