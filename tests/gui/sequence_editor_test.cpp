/*
 * Checks the sequence editor at three levels: the layout and search helpers of the sequence_editor
 * namespace, a SequenceEditorView driven by simulated keys, mouse events and commands, and the
 * editor inside a PlasmidFrame. The fixture loads a document with a marker and an arc and puts a
 * map view beside the editor. The tests can then see edits shift those objects, undo as grouped
 * steps, and reach other views either at once or only when the editor's deferral ends.
 * ListeningView stands in for such another view and records each change it hears. The helpers
 * reach caret positions and selections through key presses, so they lean on the key handling under
 * test.
 */
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "gui/analysis/sequence_editor_layout.h"
#include "gui/analysis/sequence_editor_search.h"
#include "gui/analysis/sequence_editor_search_dialog.h"
#include "gui/analysis/sequence_editor_view.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/plasmid_frame.h"
#include "gui/map/map_view.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

using namespace sequence_editor;

TEST(SequenceEditorLayoutTest, ColumnsLinesAndPositions) {
    struct Case {
        std::int32_t position;
        std::int32_t line;
        int column;
    };
    // Each case is checked both ways. lineOf and columnOf map the position forward, and positionAt
    // maps the column and line back with a length of 1000, which is large enough that no clamping
    // happens.
    const Case cases[] = {{0, 0, 7},   {9, 0, 16}, {10, 0, 18},
                          {49, 0, 60}, {50, 1, 7}, {123, 2, 7 + 22 + 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(lineOf(c.position), c.line) << c.position;
        EXPECT_EQ(columnOf(c.position), c.column) << c.position;
        EXPECT_EQ(positionAt(c.column, c.line, 1000), c.position) << c.position;
    }
    EXPECT_EQ(positionAt(0, 0, 1000), 0) << "the number columns count as the line start";
    EXPECT_EQ(positionAt(17, 0, 1000), 10) << "the gap after a group is before its next base";
    EXPECT_EQ(positionAt(7, 9, 120), 120) << "at most the length";
    EXPECT_EQ(lineCount(0), 1);
    EXPECT_EQ(lineCount(49), 1);
    EXPECT_EQ(lineCount(50), 2) << "one empty line after a full one";
}

// Pasted text is mapped character by character. Accepted letters stay, including x, u and lower
// case. Line breaks, spaces, N, Z and non-ASCII letters each turn into '-', so the pasted length
// is kept. A zero character ends the input.
TEST(SequenceEditorLayoutTest, PastedTextKeepsAcceptedBasesOnly) {
    EXPECT_EQ(filterPastedText(u"GAATTC\r\n"), "GAATTC--");
    EXPECT_EQ(filterPastedText(u"acgtNnZx- u"), "acgt---x--u");
    EXPECT_EQ(filterPastedText(std::u16string_view(u"AC\0GT", 5)), "AC") << "up to the zero";
    EXPECT_EQ(filterPastedText(u"G\u00e9A"), "G-A");
}

// findPattern returns the index of the first match at or after start, or -1. Pattern letters may
// stand for several bases, as N for anything, W covering U and D covering K, and case is ignored
// on both sides. A match may begin near the end and continue across it into the start of the
// sequence, but the search start itself never wraps back to 0.
TEST(SequenceEditorSearchTest, LetterRulesAndWrapAround) {
    struct Case {
        const char* bases;
        const char* pattern;
        std::int32_t start;
        std::int32_t found;
    };
    // The last three cases show how far a match may run past the end. Against the two bases AC,
    // patterns of three and four letters still match from 0, while five letters do not.
    const Case cases[] = {
        {"GAATC", "GANTC", 0, 0},
        {"GANTC", "GAATC", 0, -1},      // N in the sequence is matched only by N
        {"ttgaattcaa", "GAATTC", 0, 2}, // lower-case sequence
        {"TTGAATTCAA", "gaattc", 0, 2}, // lower-case pattern
        {"AAUA", "T", 0, -1},           // T does not match U
        {"AAUA", "W", 2, 2},
        {"CCCK", "D", 0, 3},         // D covers K
        {"TCAAAAGA", "GATC", 0, 6},  // runs across the end
        {"AAAA", "AA", 3, 3},        // the overlapping one across the end
        {"GAATTC", "GAATTC", 1, -1}, // no wrap back to the beginning
        {"AC", "ACA", 0, 0},         // as far as the wrap segment reaches
        {"AC", "ACAC", 0, 0},
        {"AC", "ACACA", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPattern(c.bases, c.pattern, c.start), c.found)
            << c.bases << " / " << c.pattern;
}

/// A view that only records what it hears.
class ListeningView final : public DocumentView {
  public:
    // Attaching in the constructor and detaching in the destructor tie the registration to the
    // object's scope, so a ListeningView on the stack stops hearing the document when its test
    // ends.
    explicit ListeningView(PlasmidDocument& document) : document_(document) {
        document_.attachView(this);
    }
    ~ListeningView() override { document_.detachView(this); }
    PlasmidDocument& document() const override { return document_; }
    // Only the change kind of each notification is kept, in arrival order, which is what the
    // deferral tests compare.
    void documentNotify(const DocumentNotification& notification) override {
        changes.push_back(notification.change);
    }
    // The view has no widget, adds nothing to the caption, and takes no commands or menus; it
    // exists only to receive notifications.
    QWidget* viewWidget() override { return nullptr; }
    QString captionSuffix() const override { return {}; }
    bool handleCommand(int) override { return false; }
    bool commandState(int, bool&) const override { return false; }
    std::vector<MenuLayout> menus() const override { return {}; }

    // Filled by documentNotify, read and cleared by the tests between phases.
    std::vector<DocumentChange> changes;

  private:
    PlasmidDocument& document_;
};

/// An editor on a plasmid with a sequence, a marker at 60 and an arc over 20 .. 29, beside a
/// map view on the same document.
class SequenceEditorTest : public ::testing::Test {
  protected:
    // Builds the fixture's document and both views from the given bases. The sequence is set first
    // so that the marker at 60 and the arc at 20 with 10 lie on it; the painting test reads that
    // arc as bases 20..29 counted from 1.
    void load(const std::string& bases) {
        auto data = std::make_unique<SequenceData>();
        data->bases = bases;
        document.plasmid().setSequence(std::move(data), false);
        document.plasmid().appendStored(std::make_unique<MarkerObject>(StyleText("m"), 60));
        auto arc = std::make_unique<ArcObject>(StyleText("a"), 20, 10);
        arc->color = 0x0000FF; // red
        document.plasmid().appendStored(std::move(arc));
        // Cleared after the objects are appended, so the modified flag reflects only a test's own
        // edits: DeleteAndBackspace expects it still false after keys that change nothing.
        document.setModified(false);
        map = std::make_unique<MapView>(document);
        // With deletion on close switched off, Qt leaves both views alive on close and the fixture
        // owns them: TearDown deletes the editor and resets the map.
        map->setAttribute(Qt::WA_DeleteOnClose, false);
        editor = new SequenceEditorView(document);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->resize(700, 400);
        editor->show();
        editor->activateWindow();
        editor->setFocus();
        // Lets show, activation and focus take effect before the test starts. The deferral tests
        // expect the editor to be the deferred receiver right after load, and that depends on it
        // holding the focus.
        QApplication::processEvents();
    }
    // The editor is deleted before the map is reset. Tests that delete the editor themselves set
    // the pointer to null, and deleting null does nothing; a test that never calls load leaves map
    // empty, which reset also accepts.
    void TearDown() override {
        delete editor;
        map.reset();
    }

    // Reads the document's sequence directly, so it is valid only once a sequence exists, as load
    // or the editor's constructor provides.
    const std::string& bases() const { return document.plasmid().sequence->bases; }
    // Returns the position of the first marker among the plasmid's objects, or -1 when there is
    // none. The fixture holds one marker, at 60 before any edit.
    std::int32_t markerPosition() const {
        for (const auto& object : document.plasmid().objects())
            if (object->kind() == ObjectKind::Marker)
                return static_cast<const MarkerObject&>(*object).position;
        return -1;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(editor, k, modifiers);
    }
    // Ctrl+Home puts the caret at 0, then one Right per base reaches the position. The assertion
    // stops the test at once if key handling lands elsewhere, since every later step would be off.
    void moveTo(std::int32_t position) {
        key(Qt::Key_Home, Qt::ControlModifier);
        for (std::int32_t i = 0; i < position; ++i)
            key(Qt::Key_Right);
        ASSERT_EQ(editor->caret(), position);
    }
    // Anchors at from through moveTo and extends with Shift+Right, so the caret ends at to, not at
    // the selection start.
    void select(std::int32_t from, std::int32_t to) {
        moveTo(from);
        for (std::int32_t i = from; i < to; ++i)
            key(Qt::Key_Right, Qt::ShiftModifier);
    }

    // Declared first, so it is destroyed after the document and views that may prompt through it.
    test::RecordingPrompts prompts;
    PlasmidDocument document;
    std::unique_ptr<MapView> map;
    SequenceEditorView* editor = nullptr;
};

// Concatenates count copies of unit. repeated("ACGTA", 20) gives the 100-base sequence most tests
// use, in which base i is "ACGTA"[i % 5].
std::string repeated(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

// Position 10 sits between the TA ending one unit and the AC starting the next. Inserting g there
// turns TAACG at 8..12 into TAgAC, and the marker at 60, lying after the insertion, moves to 61.
TEST_F(SequenceEditorTest, TypingInsertsAcceptedCharactersAndMovesTheMap) {
    load(repeated("ACGTA", 20));
    EXPECT_EQ(editor->captionSuffix(), " - Sequence Editor");
    moveTo(10);
    QTest::keyClicks(editor, "g");
    EXPECT_EQ(bases().substr(8, 5), "TAgAC") << "kept as typed";
    EXPECT_EQ(editor->caret(), 11);
    EXPECT_EQ(markerPosition(), 61) << "the marker moved with the sequence";
    EXPECT_EQ(document.plasmid().length, 101);
    EXPECT_TRUE(document.isModified());

    QTest::keyClicks(editor, "Nz*");
    EXPECT_EQ(document.plasmid().length, 101) << "N, z and * are not bases the editor takes";
    EXPECT_EQ(editor->caret(), 11);

    // A typed character empties the selection and goes in at the caret; the bases stay.
    select(0, 3);
    // After select(0, 3) the caret sits at 3, so the '-' lands between the G and T of the first
    // unit: ACGTA becomes ACG-TA.
    QTest::keyClicks(editor, "-");
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(bases().substr(0, 5), "ACG-T");
}

TEST_F(SequenceEditorTest, DeleteAndBackspace) {
    load(repeated("ACGTA", 20));
    key(Qt::Key_Backspace);
    EXPECT_EQ(document.plasmid().length, 100) << "Backspace at 0 does nothing";
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(editor->caret(), 100);
    key(Qt::Key_Delete);
    EXPECT_EQ(document.plasmid().length, 100) << "Delete at the end does nothing";
    // Neither key changed a base, so the document is still unmodified.
    EXPECT_FALSE(document.isModified());

    moveTo(5);
    // Delete at 5 removes the A that starts the second unit and leaves the caret where it is; the
    // first unit's trailing A at 4 now meets C.
    key(Qt::Key_Delete);
    EXPECT_EQ(bases().substr(0, 6), "ACGTAC");
    EXPECT_EQ(bases().substr(4, 3), "ACG") << "the base after the caret went";
    EXPECT_EQ(editor->caret(), 5);
    // Backspace at 5 removes base 4. Two bases are now gone, and the marker, which lies after
    // both, has moved from 60 to 58.
    key(Qt::Key_Backspace);
    EXPECT_EQ(editor->caret(), 4);
    EXPECT_EQ(document.plasmid().length, 98);
    EXPECT_EQ(markerPosition(), 58);

    // Delete with a selection: the caret goes to its start.
    select(30, 40);
    EXPECT_EQ(editor->caret(), 40);
    // The ten bases 30..39 go, leaving 88, and the marker after them drops by ten to 48.
    key(Qt::Key_Delete);
    EXPECT_EQ(document.plasmid().length, 88);
    EXPECT_EQ(editor->caret(), 30);
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(markerPosition(), 48);

    // Backspace with a selection leaves the caret where it was.
    select(10, 12);
    // Two bases go, so the length falls from 88 to 86. The caret stays at 12 even though that now
    // lies past the removed range.
    key(Qt::Key_Backspace);
    EXPECT_EQ(document.plasmid().length, 86);
    EXPECT_EQ(editor->caret(), 12);
    EXPECT_FALSE(editor->hasSelection());

    // Deleting the arc's bases takes the arc with them.
    select(0, 50);
    // Earlier deletions before the arc moved it down by four to 15..24, inside 0..49, so deleting
    // that whole range removes the arc as well.
    key(Qt::Key_Delete);
    for (const auto& object : document.plasmid().objects())
        EXPECT_NE(object->kind(), ObjectKind::Arc);
}

// Compares whole serialised plasmids from writePlasmid, so each undo must restore every object,
// not only the bases.
TEST_F(SequenceEditorTest, TypingAndDeletingUndoAsWholeSteps) {
    load(repeated("ACGTA", 20));
    const std::string saved = writePlasmid(document.plasmid());
    moveTo(10);
    // The three typed keys merge into one undo step, and so do the two Backspaces that follow.
    QTest::keyClicks(editor, "gat");
    const std::string typed = writePlasmid(document.plasmid());
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    select(40, 45);
    key(Qt::Key_Delete);
    QUndoStack& stack = *document.undoStack();
    EXPECT_EQ(stack.count(), 3) << "typing, the two backspaces, the deleted selection";
    EXPECT_EQ(stack.undoText(), "Delete");
    // Two undos take back the deleted selection and the pair of backspaces; the third removes all
    // of gat at once.
    stack.undo();
    stack.undo();
    EXPECT_EQ(writePlasmid(document.plasmid()), typed);
    stack.undo();
    EXPECT_EQ(writePlasmid(document.plasmid()), saved);
    EXPECT_EQ(markerPosition(), 60);
    // Undoing back to the loaded state clears the modified flag, because load marked that state as
    // unmodified.
    EXPECT_FALSE(document.isModified());
}

TEST_F(SequenceEditorTest, CaretKeysAndShiftSelection) {
    load(repeated("ACGTA", 20)); // 100 bases, three lines
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t caret;
    };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 0},      {Qt::Key_Down, Qt::NoModifier, 50},
        {Qt::Key_Right, Qt::NoModifier, 51},    {Qt::Key_Down, Qt::NoModifier, 100},
        {Qt::Key_Right, Qt::NoModifier, 100},   {Qt::Key_Up, Qt::NoModifier, 50},
        {Qt::Key_End, Qt::NoModifier, 99},      {Qt::Key_Home, Qt::NoModifier, 50},
        {Qt::Key_Up, Qt::NoModifier, 0},        {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_End, Qt::NoModifier, 49},      {Qt::Key_PageDown, Qt::NoModifier, 100},
        {Qt::Key_PageUp, Qt::NoModifier, 0},    {Qt::Key_End, Qt::ControlModifier, 100},
        {Qt::Key_Home, Qt::ControlModifier, 0},
    };
    // None of these unshifted keys may leave a selection behind.
    for (const Step& s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(editor->caret(), s.caret) << s.key;
        EXPECT_FALSE(editor->hasSelection());
    }
    moveTo(95);
    // From 95, ten on would be 105, so Tab clamps the caret to the length of 100.
    key(Qt::Key_Tab);
    EXPECT_EQ(editor->caret(), 100) << "Tab moves ten on, at most to the end";

    moveTo(10);
    // Shift+Right twice from 10 anchors the selection at 10 and extends it to 12. Three Shift+Left
    // steps then take the caret to 9, past the anchor, so the selection becomes 9..10.
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(editor->selectionStart(), 10);
    EXPECT_EQ(editor->selectionEnd(), 12);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(editor->selectionStart(), 9);
    EXPECT_EQ(editor->selectionEnd(), 10) << "the selection turned round at its anchor";
    // A plain caret key drops the selection.
    key(Qt::Key_Right);
    EXPECT_FALSE(editor->hasSelection());
}

TEST_F(SequenceEditorTest, MouseSetsTheCaretAndDragSelects) {
    load(repeated("ACGTA", 20));
    // pointOf gives the lower-left corner of a base's cell, and the painting test builds cells
    // upward from it. One pixel right and half a text height up therefore hits inside the cell.
    const QPoint cellOf12 = editor->pointOf(12) + QPoint(1, -editor->textHeight() / 2);
    const QPoint cellOf57 = editor->pointOf(57) + QPoint(1, -editor->textHeight() / 2);
    EXPECT_EQ(editor->positionAt(cellOf12), 12);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, cellOf12);
    EXPECT_EQ(editor->caret(), 12);
    EXPECT_FALSE(editor->hasSelection());

    // Pressing at 57 and dragging back to 12 gives the selection 12..57, with the anchor and caret
    // at 57.
    QTest::mousePress(editor->viewport(), Qt::LeftButton, {}, cellOf57);
    QTest::mouseMove(editor->viewport(), cellOf12);
    QTest::mouseRelease(editor->viewport(), Qt::LeftButton, {}, cellOf12);
    EXPECT_EQ(editor->selectionStart(), 12);
    EXPECT_EQ(editor->selectionEnd(), 57);
    EXPECT_EQ(editor->caret(), 57) << "the caret stays where the button went down";
}

TEST_F(SequenceEditorTest, CopyAndPasteThroughTheClipboard) {
    load("TTTTTGAATTCTTTTT");
    bool enabled = true;
    // Without a selection, Copy is reported as disabled; after selecting 5..11 it copies exactly
    // GAATTC.
    ASSERT_TRUE(editor->commandState(kCmEditCopy, enabled));
    EXPECT_FALSE(enabled) << "nothing selected";
    select(5, 11);
    ASSERT_TRUE(editor->handleCommand(kCmEditCopy));
    EXPECT_EQ(QApplication::clipboard()->text(), "GAATTC");

    // The clipboard text runs through the paste filter: the CR and LF each become '-'. GAATTC--
    // therefore goes in at 2, between the first two Ts and the rest of the sequence.
    QApplication::clipboard()->setText(QStringLiteral("GAATTC\r\n"));
    moveTo(2);
    ASSERT_TRUE(editor->commandState(kCmEditPaste, enabled));
    EXPECT_TRUE(enabled);
    editor->handleCommand(kCmEditPaste);
    EXPECT_EQ(bases(), "TTGAATTC--TTTGAATTCTTTTT");
    EXPECT_EQ(editor->caret(), 2) << "the paste leaves the caret";
}

TEST_F(SequenceEditorTest, FindAndFindAgain) {
    load("CCGAATTCAAGAATTCGG");
    bool enabled = true;
    editor->commandState(kCmFindAgain, enabled);
    EXPECT_FALSE(enabled) << "no search yet";

    // OnModalDialog runs the lambda once the Find dialog is shown; the lambda types into the
    // dialog and presses OK. The dialog drops X, U and '-' as they are typed, and the editor keeps
    // the search text in upper case. The first match, at 2, is then selected as 2..8, with the
    // caret at its end.
    test::OnModalDialog<SequenceEditorSearchDialog> search([](SequenceEditorSearchDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sequence Search");
        EXPECT_TRUE(dialog.searchEdit()->text().isEmpty());
        QTest::keyClicks(dialog.searchEdit(), "gaXattcU-");
        EXPECT_EQ(dialog.searchEdit()->text(), "gaattc") << "only search letters are typed";
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    editor->handleCommand(kCmFind);
    ASSERT_TRUE(search.shown());
    EXPECT_EQ(editor->searchText(), "GAATTC");
    EXPECT_EQ(editor->selectionStart(), 2);
    EXPECT_EQ(editor->selectionEnd(), 8);
    EXPECT_EQ(editor->caret(), 8);

    // Find Again searches from one after the selection start, here 3, and finds the second site at
    // 10. From 11 there is no further match and the start does not wrap, so the selection stays.
    editor->handleCommand(kCmFindAgain);
    EXPECT_EQ(editor->selectionStart(), 10) << "on from one after the selection start";
    editor->handleCommand(kCmFindAgain);
    EXPECT_EQ(editor->selectionStart(), 10) << "no wrap to the beginning; nothing changes";

    // Overlapping occurrences, one base further each time.
    delete editor;
    // The editor is deleted and the map reset before the plasmid is cleared; load then builds a
    // fresh sequence, marker, arc and views. Without the reset, load would append a second marker
    // and arc.
    editor = nullptr;
    map.reset();
    document.plasmid().reset();
    load("AAAAC");
    test::OnModalDialog<SequenceEditorSearchDialog> again([](SequenceEditorSearchDialog& dialog) {
        QTest::keyClicks(dialog.searchEdit(), "AA");
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    editor->handleCommand(kCmFind);
    EXPECT_EQ(editor->selectionStart(), 0);
    // Searching from one after the start at 0 finds the overlapping AA at 1.
    editor->handleCommand(kCmFindAgain);
    EXPECT_EQ(editor->selectionStart(), 1);
    EXPECT_EQ(editor->selectionEnd(), 3);
}

// Focus makes the editor the document's deferred receiver: while it holds the focus, the other
// views hear nothing and the plasmid's layout stays deferred. Losing the focus ends the deferral
// and sends the other views DeferEnd, then one PlasmidChanged covering every edit.
TEST_F(SequenceEditorTest, DeferredUpdatesHoldTheOtherViewsWhileTheEditorHasTheFocus) {
    load(repeated("ACGTA", 20));
    ListeningView other(document);
    ASSERT_TRUE(editor->hasFocus());
    EXPECT_EQ(document.deferredReceiver(), editor);
    EXPECT_TRUE(editor->commandChecked(kCmDeferUpdates));
    QTest::keyClicks(editor, "AC");
    EXPECT_TRUE(other.changes.empty()) << "the other views wait while the editor types";
    EXPECT_TRUE(document.plasmid().layoutDeferred());

    editor->clearFocus();
    EXPECT_EQ(document.deferredReceiver(), nullptr);
    EXPECT_EQ(other.changes, (std::vector<DocumentChange>{DocumentChange::DeferEnd,
                                                          DocumentChange::PlasmidChanged}))
        << "one rebuild when the editor lets go";
    EXPECT_FALSE(document.plasmid().layoutDeferred());

    // The command: on, then off (and no deferring on the next focus), then on again.
    editor->setFocus();
    EXPECT_EQ(document.deferredReceiver(), editor);
    // Toggling the command while deferring ends the current deferral and also switches off
    // deferring on focus. The next focus therefore leaves the receiver empty, and edits reach
    // other views at once.
    editor->handleCommand(kCmDeferUpdates);
    EXPECT_EQ(document.deferredReceiver(), nullptr);
    EXPECT_FALSE(editor->commandChecked(kCmDeferUpdates));
    editor->clearFocus();
    editor->setFocus();
    EXPECT_EQ(document.deferredReceiver(), nullptr) << "deferring on focus was switched off";
    other.changes.clear();
    QTest::keyClicks(editor, "G");
    EXPECT_EQ(other.changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged})
        << "heard at once";
    // Switching it on again while the editor has the focus starts deferring immediately, not only
    // at the next focus.
    editor->handleCommand(kCmDeferUpdates);
    EXPECT_EQ(document.deferredReceiver(), editor);
    EXPECT_TRUE(editor->defersOnFocus());
}

// Deleting the editor while it defers ends the deferral just as losing focus does, so the other
// view gets the same two notifications and the layout is no longer deferred.
TEST_F(SequenceEditorTest, ClosingTheDeferringEditorReleasesTheOtherViews) {
    load(repeated("ACGTA", 20));
    ListeningView other(document);
    ASSERT_EQ(document.deferredReceiver(), editor);
    QTest::keyClicks(editor, "A");
    delete editor;
    editor = nullptr;
    EXPECT_EQ(document.deferredReceiver(), nullptr);
    EXPECT_EQ(other.changes, (std::vector<DocumentChange>{DocumentChange::DeferEnd,
                                                          DocumentChange::PlasmidChanged}));
    EXPECT_FALSE(document.plasmid().layoutDeferred());
}

// Without load there is no map and the editor is never shown. Creating the editor on a plasmid
// that has a length but no sequence gives it a sequence of 4000 X bases, matching that length.
TEST_F(SequenceEditorTest, PlasmidWithoutSequenceShowsUnknownBases) {
    document.plasmid().initBlank("pBlank", 4000, false);
    editor = new SequenceEditorView(document);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_NE(document.plasmid().sequence, nullptr);
    EXPECT_EQ(bases(), std::string(4000, 'X'));
    EXPECT_EQ(document.plasmid().length, 4000);
}

// Grabs the viewport as an image and inspects its pixels; the image is also saved to the build
// folder so it can be looked at by hand. The 150 bases fill three whole lines.
TEST_F(SequenceEditorTest, PaintsNumbersSelectionAndArcColours) {
    load(repeated("ACGTA", 30));
    select(3, 6);
    // Taking the focus away also ends the editor's deferral before the grab, as the deferral tests
    // show.
    editor->clearFocus();
    const QImage image = editor->viewport()->grab().toImage();
    image.save(QString::fromLatin1(ORBICLE_BINARY_DIR) + "/sequence_editor.png");
    // Scans every pixel of the rectangle, skipping those outside the image, and stops at the first
    // pixel that passes the colour test.
    const auto hasColour = [&image](QRect area, auto test) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && test(image.pixelColor(x, y)))
                    return true;
        return false;
    };
    const int th = editor->textHeight();
    // A base's cell is one character wide and rises one text height from the point pointOf gives.
    const auto cell = [&](std::int32_t p) {
        const QPoint at = editor->pointOf(p);
        return QRect(at.x(), at.y() - th, editor->charWidth(), th);
    };
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    const auto black = [](QColor c) { return c.lightness() < 40; };
    const auto white = [](QColor c) { return c.lightness() > 220; };
    // The arc names bases 20..29 counted from 1: indices 19..28.
    EXPECT_FALSE(hasColour(cell(18), red)) << "before the arc";
    EXPECT_TRUE(hasColour(cell(19), red)) << "the arc's first base";
    EXPECT_TRUE(hasColour(cell(28), red)) << "the arc's last base";
    EXPECT_FALSE(hasColour(cell(29), red)) << "after the arc";
    // Columns 1 to 4 of the row of position 50, inside the number columns left of column 7, hold
    // that line's number.
    EXPECT_TRUE(
        hasColour(QRect(editor->charWidth(), cell(50).top(), 4 * editor->charWidth(), th), red))
        << "line numbers in red";
    // Shrinking the cell of base 4 by one pixel on each side keeps neighbouring cells out. More
    // than half of what remains must be dark, the selection background, with at least one white
    // pixel of the glyph.
    const QRect selected = cell(4).adjusted(1, 1, -1, -1);
    int dark = 0;
    for (int y = selected.top(); y <= selected.bottom(); ++y)
        for (int x = selected.left(); x <= selected.right(); ++x)
            dark += black(image.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(dark, selected.width() * selected.height() / 2) << "selected bases on black";
    EXPECT_TRUE(hasColour(selected, white)) << "in white";
}

// Runs the editor inside a real frame with its own document manager; the inner scope destroys the
// frame before the manager.
TEST(SequenceEditorFrameTest, OpensFromTheViewMenuWithItsCaptionMenusAndCaretPane) {
    test::RecordingPrompts prompts;
    DocumentManager manager;
    {
        PlasmidFrame frame(manager);
        frame.show();
        frame.runCommand(kCmFileNew);
        PlasmidDocument& document = *manager.documents().front();
        // A blank plasmid of 120 bases has no sequence, so the editor opened by the View command
        // fills it with unknown bases, as PlasmidWithoutSequenceShowsUnknownBases shows.
        document.initBlank("pFrame", 120, false);
        ASSERT_TRUE(frame.commandEnabled(kCmViewSequenceEditor));
        frame.runCommand(kCmViewSequenceEditor);
        QApplication::processEvents();
        QMdiSubWindow* active = frame.mdiArea()->currentSubWindow();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->windowTitle(), "Untitled - Sequence Editor");
        auto* editor = qobject_cast<SequenceEditorView*>(active->widget());
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Right moves the caret to 1. After the idle refresh, pane 2 shows that caret counted from
        // 1, together with the total length.
        QTest::keyClick(editor, Qt::Key_Right);
        frame.refreshOnIdle();

        QStringList menus;
        for (QAction* action : frame.menuBar()->actions())
            menus.append(action->text());
        // With the editor active, the Insert and Sequence menus that a map view brings in the
        // shell tests are absent.
        EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Cloning", "&Window", "&Help"}));
        EXPECT_EQ(frame.paneText(2), "    2 : 120  ") << "before base 2, counted from 1";
        EXPECT_EQ(frame.paneText(0), "120 bp");
        ASSERT_NE(frame.action(kCmDeferUpdates), nullptr);
        EXPECT_TRUE(frame.action(kCmDeferUpdates)->isChecked());
        // Running the command from the frame toggles the same editor setting, and the idle refresh
        // updates the action's checked state.
        frame.runCommand(kCmDeferUpdates);
        frame.refreshOnIdle();
        EXPECT_FALSE(frame.action(kCmDeferUpdates)->isChecked());

        // Clearing the modified flag lets the sub-windows close without a save question.
        document.setModified(false);
        frame.mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

} // namespace
} // namespace orbicle
