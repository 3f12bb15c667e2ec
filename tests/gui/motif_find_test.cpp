// Reading the sequence in the editor: Find Motif with IUPAC codes and mismatches, Translate
// Selection and the GC content of the selection.
#include "gui/analysis/motif_find_dialog.h"
#include "gui/analysis/sequence_editor_view.h"
#include "gui/analysis/translation_dialog.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

class MotifFindTest : public ::testing::Test {
  protected:
    // The editor is created after the sequence is set, and pending events are processed so it is
    // laid out before any command runs.
    void load(const std::string& bases) {
        auto data = std::make_unique<SequenceData>();
        data->bases = bases;
        document.plasmid().setSequence(std::move(data), false);
        editor = std::make_unique<SequenceEditorView>(document);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->resize(700, 400);
        editor->show();
        QApplication::processEvents();
    }
    /// Runs Find Motif, typing the pattern and the mismatches into the dialog.
    void findMotif(const char* pattern, int mismatches) {
        // The driver waits for the dialog to become the active modal widget, then types the
        // pattern, sets the mismatch count and presses OK, all inside handleCommand's modal loop.
        test::OnModalDialog<MotifFindDialog> dialog([&](MotifFindDialog& d) {
            QTest::keyClicks(d.patternEdit(), pattern);
            d.mismatchBox()->setValue(mismatches);
            test::clickButton(d, QDialogButtonBox::Ok);
        });
        editor->handleCommand(kCmFindMotif);
        // Because this ASSERT sits in a helper, a failure ends only the helper; the calling test
        // keeps running.
        ASSERT_TRUE(dialog.shown());
    }
    std::pair<std::int32_t, std::int32_t> selection() const {
        return {editor->selectionStart(), editor->selectionEnd()};
    }

    PlasmidDocument document;
    std::unique_ptr<SequenceEditorView> editor;
};

TEST_F(MotifFindTest, MarksEveryHitAndFindNextWrapsRound) {
    // GGATCC at 2..7 (a palindrome: both strands), GGTTCC with one mismatch at 12..17, and
    // GGATCC across the origin at 22..1
    load("CCGGATCCAAAAGGTTCCAAAAGGAT");
    test::RecordingPrompts prompts;
    findMotif("ggAtcXc", 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // There are six hits: two strands each at 2, 12 and 22. The GGTTCC at 12 matches with one
    // mismatch, and its reverse complement GGAACC matches the same way.
    ASSERT_EQ(editor->motifHits().size(), 6u);
    // The first hit is selected, and the selection end is one past its last base: 2 + 6 = 8.
    EXPECT_EQ(selection(), std::make_pair(2, 8));
    EXPECT_TRUE(editor->motifHits().covers(0)) << "the hit across the origin";
    EXPECT_FALSE(editor->motifHits().covers(10));

    // One step a place: the hits of both strands at one place are passed together.
    const std::pair<std::int32_t, std::int32_t> expected[] = {{12, 18}, {22, 26}, {2, 8}};
    for (const auto& next : expected) {
        editor->handleCommand(kCmFindNextMotif);
        EXPECT_EQ(selection(), next);
    }
}

TEST_F(MotifFindTest, SaysWhenThereIsNoneAndRefusesTooManyMismatches) {
    load("CCGGATCCAAAAGGTTCCAAAAGGAT");
    test::RecordingPrompts prompts;
    findMotif("TTTTTT", 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0],
              "TTTTTT with up to 1 mismatches was not found on either strand.");
    EXPECT_TRUE(editor->motifHits().empty());
    bool enabled = true;
    editor->commandState(kCmFindNextMotif, enabled);
    // With no hits, Find Next is disabled.
    EXPECT_FALSE(enabled);

    findMotif("GGA", 3);
    ASSERT_EQ(prompts.messages.size(), 2);
    // Three mismatches on a three-letter pattern would match anything, so the request is refused
    // with a message.
    EXPECT_EQ(prompts.messages[1], "3 mismatches are not fewer than the 3 letters of the pattern");
}

TEST_F(MotifFindTest, TranslatesTheSelectionAndGivesItsGc) {
    load("ATGGCCTTGA");
    EXPECT_EQ(editor->caretPaneText(), "    1 : 10   ");
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ShiftModifier);
    // After Shift+End the caret is at 11 and all ten bases are selected. G and C make up 5 of
    // ATGGCCTTGA, so the GC content is 50.0 %.
    EXPECT_EQ(editor->caretPaneText(), "   11 : 10     GC 50.0 %");

    QString shown;
    test::OnModalDialog<TranslationDialog> dialog([&](TranslationDialog& d) {
        shown = d.text();
        // The dialog's text is captured and the dialog is rejected, so the modal loop in
        // handleCommand returns.
        d.reject();
    });
    editor->handleCommand(kCmTranslateSelection);
    ASSERT_TRUE(dialog.shown());
    EXPECT_EQ(shown, "Bases 1 to 10, standard genetic code\n\n"
                     "   ATGGCCTTGA\n"
                     "+1  M  A  L  \n"
                     "+2   W  P  * \n"
                     "+3    G  L   \n"
                     "-1   P  R  S \n"
                     "-2  H  G  Q  \n"
                     "-3    A  K   \n");
}

} // namespace
} // namespace orbicle
