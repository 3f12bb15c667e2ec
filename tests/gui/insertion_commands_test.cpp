/*
 * Drives the sequence insertion and deletion commands end to end against a PlasmidDocument,
 * answering each modal dialog with a test::OnModalDialog script and capturing every message box
 * and file prompt in test::RecordingPrompts. Each test sets up the plasmid, points
 * prompts.fileToOpen at a data file or at one written into the fixture's temporary folder, runs
 * one command, and then checks the length, bases, features or marker positions, the recorded
 * messages and captions, and the modified flag. A refusal is proven by comparing a snapshot of the
 * stored plasmid taken before the command with one taken after it, and undo and redo through the
 * document's undo stack are checked the same way.
 */
#include "core/import/genbank_reader.h"
#include "core/import/sequence_loader.h"
#include "core/model/arc_object.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_file.h"
#include "gui/app/command_ids.h"
#include "gui/app/new_plasmid_dialog.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/range_edit.h"
#include "gui/import/select_sequence_dialog.h"
#include "gui/import/sequence_delete_dialog.h"
#include "gui/import/sequence_insert_dialog.h"
#include "gui/import/sequence_insertion_commands.h"
#include "gui/map/map_view.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Paths are built under the sequences folder of ORBICLE_TEST_DATA, which the build must define,
// and are read as Latin-1.
QString dataPath(const char* relative) {
    return QString::fromLatin1(ORBICLE_TEST_DATA) + "/sequences/" + relative;
}

// A failed read marks the test as failed but still returns the record, so the caller goes on with
// whatever was read.
std::unique_ptr<SequenceData> readRecord(const char* relative) {
    auto record = std::make_unique<SequenceData>();
    EXPECT_TRUE(readGenBank(*record, dataPath(relative).toStdString()));
    return record;
}

/// Types into an edit as a user would: select what is there, then type.
void typeInto(QLineEdit* edit, const QString& text) {
    // Selecting everything and pressing Delete clears the prefilled text first, so the typed text
    // replaces it instead of being added to it; the key clicks also pass through the edit's
    // validator, so characters it refuses are dropped.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

/// Fills the insertion dialog and confirms it.
auto answerInsert(bool insert, const char* from, const char* to = nullptr,
                  const char* length = nullptr) {
    // The closure captures the C string pointers by value, so they must stay valid until the
    // dialog opens, which holds for literals. The mode button is clicked first because it enables
    // or disables the To edit; To and Length are typed only when given, otherwise the dialog's
    // prefilled values stand.
    return [=](SequenceInsertDialog& dialog) {
        (insert ? dialog.insertButton() : dialog.replaceButton())->click();
        typeInto(dialog.fromEdit(), QString::fromLatin1(from));
        if (to != nullptr)
            typeInto(dialog.toEdit(), QString::fromLatin1(to));
        if (length != nullptr)
            typeInto(dialog.lengthEdit(), QString::fromLatin1(length));
        test::clickButton(dialog, QDialogButtonBox::Ok);
    };
}

// Members are built in the order prompts, document, dir and destroyed in reverse, so the recording
// prompts exist for the document's whole life.
class InsertionCommandsTest : public ::testing::Test {
  protected:
    /// A plasmid file of the given length with one marker, in the temporary folder.
    QString writePlasmid(const char* name, std::int32_t length, std::int32_t markerAt) {
        // Builds a blank plasmid of the given length holding one marker named mk, then writes it
        // as name.pls; a failed write fails the test with the Result's description but still
        // returns the path.
        PlasmidManager plasmid;
        plasmid.initBlank(name, length, false);
        plasmid.appendStored(std::make_unique<MarkerObject>(StyleText("mk"), markerAt));
        const QString path = dir.filePath(QString::fromLatin1(name) + ".pls");
        const Result written = writePlasmidFile(path.toStdString(), plasmid);
        EXPECT_TRUE(written) << written.description();
        return path;
    }
    // The QFile closes when it goes out of scope at the return, so the bytes are on disk before
    // the caller opens the path.
    QString writeFile(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Positions come out in object order, which is why tests with more than one marker sort them
    // before comparing.
    std::vector<std::int32_t> markerPositions() const {
        std::vector<std::int32_t> positions;
        for (const auto& object : document.plasmid().objects())
            if (object->kind() == ObjectKind::Marker)
                positions.push_back(static_cast<const MarkerObject&>(*object).position);
        return positions;
    }
    /// The plasmid as stored, to see that a refusal changed nothing.
    std::string snapshot() const { return orbicle::writePlasmid(document.plasmid()); }

    test::RecordingPrompts prompts;
    PlasmidDocument document;
    QTemporaryDir dir;
};

// An empty plasmid takes a whole GenBank record without asking where to put it.
TEST_F(InsertionCommandsTest, GenBankIntoAnEmptyPlasmidTakesTheWholeRecord) {
    SequenceData expected;
    ASSERT_TRUE(readGenBank(expected, dataPath("genbank/pUC19.gb").toStdString()));
    document.plasmid().linear = true; // an empty plasmid takes the record as a circle

    // Through the map view's Insert menu command.
    MapView view(document);
    // The view is a stack object, so it must not be deleted when it closes.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    // The handler rejects any insert dialog that does appear; shown() staying false proves that no
    // position was asked for.
    test::OnModalDialog<SequenceInsertDialog> noDialog(
        [](SequenceInsertDialog& dialog) { dialog.reject(); });
    prompts.fileToOpen = dataPath("genbank/pUC19.gb");
    bool enabled = false;
    // commandState reports whether the view knows the command at all and sets enabled for it.
    ASSERT_TRUE(view.commandState(kCmInsertGenBank, enabled));
    EXPECT_TRUE(enabled);
    view.handleCommand(kCmInsertGenBank);

    EXPECT_FALSE(noDialog.shown());
    const PlasmidManager& plasmid = document.plasmid();
    ASSERT_NE(plasmid.sequence, nullptr);
    // The plasmid takes the record's 2686 bases and becomes circular even though linear was set
    // beforehand.
    EXPECT_EQ(plasmid.length, 2686);
    EXPECT_FALSE(plasmid.linear);
    EXPECT_EQ(plasmid.sequence->bases, expected.bases);
    EXPECT_EQ(plasmid.sequence->name, expected.name);
    EXPECT_EQ(plasmid.sequence->definition, expected.definition);
    EXPECT_EQ(plasmid.sequence->accession, expected.accession);
    EXPECT_EQ(plasmid.sequence->features, expected.features);
    EXPECT_FALSE(plasmid.sequence->features.empty());
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Inserting a record into a 500-base host shifts every feature of the record by the insertion
// point.
TEST_F(InsertionCommandsTest, GenBankAtAPositionRaisesItsFeatures) {
    SequenceData record;
    ASSERT_TRUE(readGenBank(record, dataPath("genbank/pUC19.gb").toStdString()));
    document.plasmid().initBlank("pHost", 500, false);
    const std::string before = snapshot();
    prompts.fileToOpen = dataPath("genbank/pUC19.gb");
    test::OnModalDialog<SequenceInsertDialog> insert([](SequenceInsertDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Sequence");
        EXPECT_TRUE(dialog.insertButton()->isChecked());
        EXPECT_EQ(dialog.fromLabel()->text(), "At:");
        EXPECT_TRUE(dialog.toLabel()->text().isEmpty());
        EXPECT_FALSE(dialog.toEdit()->isEnabled());
        EXPECT_EQ(dialog.toEdit()->text(), "500"); // bases counted from 1
        EXPECT_FALSE(dialog.lengthEdit()->isEnabled()) << "the file fixes the length";
        EXPECT_EQ(dialog.lengthEdit()->text(), "2686");
        answerInsert(true, "101")(dialog); // before base 101: after the first 100
    });
    insertion::insertGenBankFile(document, nullptr);
    ASSERT_TRUE(insert.shown());

    const PlasmidManager& plasmid = document.plasmid();
    // 500 host bases plus 2686 record bases gives 3186.
    EXPECT_EQ(plasmid.length, 500 + 2686);
    ASSERT_NE(plasmid.sequence, nullptr);
    // Inserting before base 101 puts the record at index 100, and the host's first 100 bases read
    // back as X.
    EXPECT_EQ(plasmid.sequence->bases.substr(100, 2686), record.bases);
    EXPECT_EQ(plasmid.sequence->bases.substr(0, 100), std::string(100, 'X'));
    ASSERT_EQ(plasmid.sequence->features.size(), record.features.size());
    // Only the first count entries of positions are in use, so only those are raised by 100.
    for (std::size_t i = 0; i < record.features.size(); ++i) {
        Feature raised = record.features[i];
        for (std::uint32_t k = 0; k < raised.count; ++k)
            raised.positions[k] += 100;
        EXPECT_EQ(plasmid.sequence->features[i], raised) << i;
    }
    EXPECT_TRUE(document.isModified());

    // The bases and the features they brought are one step.
    const std::string after = snapshot();
    // One undo takes back the bases and the features together, and because the host had no
    // sequence of its own, the sequence pointer returns to null.
    document.undoStack()->undo();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(plasmid.sequence, nullptr);
    document.undoStack()->redo();
    EXPECT_EQ(snapshot(), after);
}

// A damaged record still imports, and every repair made along the way is listed in a single
// Notice.
TEST_F(InsertionCommandsTest, GenBankWithDamagedLinesSaysWhatWasPutRightAndImports) {
    // The second ORIGIN group holds ten characters of which one is not a base, so the sequence
    // keeps 19 of them and the location 15..9999 is cut at 19.
    prompts.fileToOpen = writeFile("damaged.gb", "LOCUS       D 20 bp DNA circular\nFEATURES\n"
                                                 "     CDS             15..9999\n"
                                                 "ORIGIN\n        1 acgtacgtac acgt!cgtac\n//\n");
    insertion::insertGenBankFile(document, nullptr);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.captions[0], "Notice");
    EXPECT_EQ(prompts.messages[0].toStdString(),
              "Parts of " + prompts.fileToOpen.toStdString() +
                  " could not be read as written:\n\n"
                  "line 3: location \"15..9999\" runs past the end of the sequence; it is cut at "
                  "the end (19 bases)\n"
                  "line 5: characters that are no bases are left out of the sequence: \"!\"\n"
                  "the LOCUS line gives 20 bases, the sequence holds 19");
    ASSERT_NE(document.plasmid().sequence, nullptr);
    EXPECT_EQ(document.plasmid().length, 19);
    EXPECT_EQ(document.plasmid().sequence->features.at(0).positions[1], 19);
}

// Every unreadable file ends in one File Error message and leaves the plasmid and its modified
// flag as they were.
TEST_F(InsertionCommandsTest, UnreadableFilesShowTheImportErrorAndChangeNothing) {
    document.plasmid().initBlank("pHost", 500, false);
    const std::string before = snapshot();
    struct Case {
        QString path;
        // Each command is called with an empty QString as the path; the file then comes from
        // prompts.fileToOpen, as the expected message naming c.path shows.
        void (*command)(PlasmidDocument&, QWidget*, const QString&);
        const char* reason;
    };
    const Case cases[] = {
        {dataPath("asn1/dna.asn1"), insertion::insertSequenceFile,
         "the file is in none of the sequence formats"},
        {writeFile("words.txt", "This is a letter.\nIt holds no sequence at all!\n"),
         insertion::insertSequenceFile, "the file is in none of the sequence formats"},
        {dir.filePath("missing.seq"), insertion::insertSequenceFile, "No such file or directory"},
        {dir.filePath("missing.gb"), insertion::insertGenBankFile, "No such file or directory"},
        {writeFile("empty.gb", "LOCUS       EMPTY 0 bp\n//\n"), insertion::insertGenBankFile,
         "the record holds no sequence"},
    };
    for (const Case& c : cases) {
        // Messages and captions are cleared on every pass so that each case's check sees only its
        // own prompt.
        prompts.messages.clear();
        prompts.captions.clear();
        prompts.fileToOpen = c.path;
        c.command(document, nullptr, QString());
        EXPECT_EQ(prompts.messages,
                  QStringList{"An error occurred while attempting to import file " + c.path +
                              "\n\n" + c.reason});
        EXPECT_EQ(prompts.captions, QStringList{"File Error"});
        // Streaming the path names the failing case in the test output.
        EXPECT_EQ(snapshot(), before) << c.path.toStdString();
        EXPECT_FALSE(document.isModified());
    }
}

// A file with several entries opens a list to choose from, and the chosen entry is the one
// imported.
TEST_F(InsertionCommandsTest, MultiEntryFileAsksForTheEntry) {
    SequenceLoader loader;
    // open returns the file's entry count and load fills loader.sequence, giving the bases the
    // chosen list row is compared with below.
    ASSERT_EQ(loader.open(dataPath("fasta/dna.m-fasta").toStdString()), 8);
    ASSERT_TRUE(loader.load(2));
    const std::string second = loader.sequence;

    prompts.fileToOpen = dataPath("fasta/dna.m-fasta");
    test::OnModalDialog<SelectSequenceDialog> select([this](SelectSequenceDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Sequence");
        ASSERT_EQ(dialog.list()->count(), 3);
        EXPECT_EQ(dialog.list()->item(0)->text(),
                  "FASTAM1 F30001 FASTA FORMAT DNA SEQUENCE F30001");
        // Ok with no row selected shows a Notice! and leaves the dialog open; only once row 1 is
        // chosen does the second Ok close it.
        test::clickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(prompts.messages, QStringList{"No sequence is selected."});
        EXPECT_EQ(prompts.captions, QStringList{"Notice!"});
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        dialog.list()->setCurrentRow(1);
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    insertion::insertSequenceFile(document, nullptr);
    ASSERT_TRUE(select.shown());
    ASSERT_NE(document.plasmid().sequence, nullptr);
    EXPECT_EQ(document.plasmid().sequence->bases, second);
    EXPECT_EQ(document.plasmid().length, std::int32_t(second.size()));

    // Cancel in the entry list ends the command.
    const std::string before = snapshot();
    // Cancel in the list ends the command, and the snapshot shows nothing changed.
    test::OnModalDialog<SelectSequenceDialog> cancel(
        [](SelectSequenceDialog& dialog) { test::clickButton(dialog, QDialogButtonBox::Cancel); });
    insertion::insertSequenceFile(document, nullptr);
    EXPECT_TRUE(cancel.shown());
    EXPECT_EQ(snapshot(), before);
}

// The limit is 60000 bases: 60001 is refused with a Notice and leaves the plasmid empty and
// unmodified, while exactly 60000 is taken.
TEST_F(InsertionCommandsTest, SequenceFilesUpTo60000Bases) {
    // The lambda builds a FASTA header line followed by one line holding the given number of A
    // bases.
    const auto fasta = [](int bases) { return ">long\n" + QByteArray(bases, 'A') + "\n"; };
    prompts.fileToOpen = writeFile("over.fa", fasta(60001));
    insertion::insertSequenceFile(document, nullptr);
    EXPECT_EQ(prompts.messages,
              QStringList{"The sequence you wish to load is too long for Orbicle"});
    EXPECT_EQ(prompts.captions, QStringList{"Notice"});
    EXPECT_EQ(document.plasmid().length, 0);
    EXPECT_FALSE(document.isModified());

    prompts.messages.clear();
    prompts.fileToOpen = writeFile("limit.fa", fasta(60000));
    insertion::insertSequenceFile(document, nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(document.plasmid().length, 60000);
}

// With these constructor arguments, From must lie in 0..99 and the length in 1..59901, which is
// 60000 - 99, as the refused cases below show.
TEST_F(InsertionCommandsTest, InsertDialogModesAndRanges) {
    SequenceInsertDialog dialog(0, 99, 0);
    dialog.show();
    EXPECT_TRUE(dialog.lengthEdit()->isEnabled());
    EXPECT_EQ(dialog.lengthEdit()->maximum(), 60000 - 99);
    EXPECT_EQ(dialog.fromEdit()->maxLength(), 10);

    dialog.replaceButton()->click();
    EXPECT_TRUE(dialog.toEdit()->isEnabled());
    EXPECT_EQ(dialog.fromLabel()->text(), "From:");
    EXPECT_EQ(dialog.toLabel()->text(), "to:");
    dialog.insertButton()->click();
    EXPECT_FALSE(dialog.toEdit()->isEnabled());
    EXPECT_EQ(dialog.fromLabel()->text(), "At:");
    EXPECT_TRUE(dialog.toLabel()->text().isEmpty());

    // The validator drops the x, leaving only the digits.
    typeInto(dialog.fromEdit(), "1x2");
    EXPECT_EQ(dialog.fromEdit()->text(), "12") << "only digits are typed";
    struct Case {
        const char* from;
        const char* length;
        const char* message;
    };
    // From 100 is one past 99; 59902 is one over the length cap, and 0 and an empty edit are both
    // under 1.
    const Case refused[] = {
        {"100", "5", "Value is not in the range 0 to 99."},
        {"5", "59902", "Value is not in the range 1 to 59901."},
        {"5", "0", "Value is not in the range 1 to 59901."},
        {"5", "", "Value is not in the range 1 to 59901."},
    };
    for (const Case& c : refused) {
        prompts.messages.clear();
        typeInto(dialog.fromEdit(), c.from);
        typeInto(dialog.lengthEdit(), c.length);
        // Each refusal shows its range message and keeps the dialog open, so the same dialog is
        // reused for the next case.
        test::clickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(prompts.messages, QStringList{c.message}) << c.from << " " << c.length;
        EXPECT_TRUE(dialog.isVisible());
    }
    // From is still 5 from the last case, and insert mode was the last one chosen, so the choices
    // come out as from 5, length 59901, insert.
    typeInto(dialog.lengthEdit(), "59901");
    test::clickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choices().length, 59901);
    EXPECT_EQ(dialog.choices().from, 5);
    EXPECT_TRUE(dialog.choices().insert);
}

// The host has 100 bases and a marker at 50, so every change in length shows up in the marker's
// position.
TEST_F(InsertionCommandsTest, BlankSegmentsAndTheirRefusals) {
    document.plasmid().initBlank("pHost", 100, false);
    document.plasmid().appendStored(std::make_unique<MarkerObject>(StyleText("mk"), 50));
    const std::string before = snapshot();

    struct Case {
        bool insert;
        const char* from;
        const char* to;
        const char* length;
    };
    const Case refused[] = {
        {false, "10", "10", "5"}, // replace needs From below to
        {false, "20", "10", "5"},
    };
    // Each refused answer shows one Invalid Paramters! message under an Invalid Parameters caption
    // and changes nothing.
    for (const Case& c : refused) {
        prompts.messages.clear();
        test::OnModalDialog<SequenceInsertDialog> dialog(
            answerInsert(c.insert, c.from, c.to, c.length));
        insertion::insertBlankSegment(document, nullptr);
        ASSERT_TRUE(dialog.shown());
        EXPECT_EQ(prompts.messages, QStringList{"Invalid Paramters!"});
        EXPECT_EQ(prompts.captions.last(), "Invalid Parameters");
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(document.isModified());
    }

    {
        // Inserting 7 blank bases at 10 grows the plasmid to 107 and moves the marker from 50 to
        // 57, since it lies after the insertion point; the braces end the dialog handler before
        // the next command runs.
        test::OnModalDialog<SequenceInsertDialog> dialog(answerInsert(true, "10", nullptr, "7"));
        insertion::insertBlankSegment(document, nullptr);
    }
    EXPECT_EQ(document.plasmid().length, 107);
    EXPECT_EQ(markerPositions(), std::vector<std::int32_t>{57});
    EXPECT_TRUE(document.isModified());

    {
        // Replacing bases 1..10 with 3 blank bases gives 107 - 10 + 3 = 100 and moves the marker
        // from 57 back to 50.
        test::OnModalDialog<SequenceInsertDialog> dialog(answerInsert(false, "1", "10", "3"));
        insertion::insertBlankSegment(document, nullptr);
    }
    EXPECT_EQ(document.plasmid().length, 100);
    EXPECT_EQ(markerPositions(), std::vector<std::int32_t>{50});
}

// On an empty plasmid, a blank segment opens the new plasmid dialog instead and builds a plasmid
// with no bases.
TEST_F(InsertionCommandsTest, BlankSegmentOnAnEmptyPlasmidCreatesIt) {
    test::OnModalDialog<NewPlasmidDialog> create([](NewPlasmidDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Create New Plasmid");
        QTest::keyClicks(dialog.titleEdit(), "pNew");
        QTest::keyClicks(dialog.basePairsEdit(), "3000");
        dialog.linearButton()->click();
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    insertion::insertBlankSegment(document, nullptr);
    ASSERT_TRUE(create.shown());
    EXPECT_EQ(document.plasmid().length, 3000);
    EXPECT_TRUE(document.plasmid().linear);
    EXPECT_EQ(document.plasmid().sequence, nullptr);
    EXPECT_TRUE(document.isModified());
}

// Delete Region is disabled on an empty plasmid and enabled as soon as the plasmid has a length.
TEST_F(InsertionCommandsTest, DeleteRegion) {
    EXPECT_FALSE(insertion::commandEnabled(document.plasmid(), kCmDeleteRegion));
    document.plasmid().initBlank("pHost", 100, false);
    EXPECT_TRUE(insertion::commandEnabled(document.plasmid(), kCmDeleteRegion));
    document.plasmid().appendStored(std::make_unique<MarkerObject>(StyleText("mk"), 50));
    const std::string before = snapshot();

    const auto answer = [](const char* from, const char* to) {
        return [=](SequenceDeleteDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Delete Sequence");
            typeInto(dialog.fromEdit(), from);
            typeInto(dialog.toEdit(), to);
            test::clickButton(dialog, QDialogButtonBox::Ok);
        };
    };
    {
        // A region from 20 to 20 is refused with Invalid Paramters! and leaves the snapshot
        // unchanged.
        test::OnModalDialog<SequenceDeleteDialog> dialog(answer("20", "20"));
        insertion::deleteRegion(document, nullptr);
    }
    EXPECT_EQ(prompts.messages, QStringList{"Invalid Paramters!"});
    EXPECT_EQ(snapshot(), before);
    {
        // Typing only To and pressing Ok is refused with the range message while the dialog stays
        // open; the answer script then fills both edits in the same dialog.
        test::OnModalDialog<SequenceDeleteDialog> dialog([&](SequenceDeleteDialog& d) {
            typeInto(d.toEdit(), "100");
            test::clickButton(d, QDialogButtonBox::Ok);
            EXPECT_EQ(prompts.messages.last(), "Value is not in the range 1 to 100.");
            EXPECT_TRUE(d.isVisible());
            answer("10", "19")(d);
        });
        insertion::deleteRegion(document, nullptr);
    }
    // Bases 10..19 counted from 1 are the indices 9..18: the marker after them moves by 10.
    EXPECT_EQ(document.plasmid().length, 90);
    EXPECT_EQ(markerPositions(), std::vector<std::int32_t>{40});
    EXPECT_TRUE(document.isModified());
    // One undo restores the deleted bases and the marker's old position.
    document.undoStack()->undo();
    EXPECT_EQ(snapshot(), before);
}

// Deleting with an arc selected proposes the arc's bases; without a selection the fields start
// empty, and removing every base asks for confirmation first.
TEST_F(InsertionCommandsTest,
       DeleteRegionOffersTheSelectedArcOrNothingAndAsksBeforeDeletingEverything) {
    document.plasmid().setSequence(readRecord("genbank/pUC19.gb"), false);
    // An arc at 100 of length 300 is proposed as 100..399 (100 + 300 - 1), and deleting it leaves
    // 2686 - 300 = 2386 bases.
    auto arc = std::make_unique<ArcObject>(StyleText("gene"), 100, 300);
    ArcObject* gene = arc.get();
    document.plasmid().appendStored(std::move(arc));
    MapView view(document);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    const std::string before = snapshot();

    // With an arc selected, one Enter deletes the arc's bases.
    document.selectObject(gene, true);
    {
        test::OnModalDialog<SequenceDeleteDialog> dialog([](SequenceDeleteDialog& d) {
            EXPECT_EQ(d.fromEdit()->text(), "100");
            EXPECT_EQ(d.toEdit()->text(), "399");
            QTest::keyClick(&d, Qt::Key_Return);
        });
        view.handleCommand(kCmDeleteRegion);
        ASSERT_TRUE(dialog.shown());
    }
    EXPECT_EQ(document.plasmid().length, 2386);
    document.undoStack()->undo();
    EXPECT_EQ(snapshot(), before);

    // Without one, the dialog opens empty: Enter deletes nothing. Deleting every base asks
    // first; No keeps the sequence, Yes deletes it, and Undo brings all of it back.
    document.selectObject(nullptr, true);
    prompts.messages.clear();
    // The first pass answers No and the second Yes; prompts.answers holds the single reply to the
    // confirmation question.
    for (const UserPrompts::Answer answer : {UserPrompts::Answer::No, UserPrompts::Answer::Yes}) {
        prompts.answers = {answer};
        test::OnModalDialog<SequenceDeleteDialog> dialog([&](SequenceDeleteDialog& d) {
            EXPECT_TRUE(d.fromEdit()->text().isEmpty());
            EXPECT_TRUE(d.toEdit()->text().isEmpty());
            QTest::keyClick(&d, Qt::Key_Return);
            // Return on the empty fields is refused with the 1..2686 range message, and the dialog
            // stays open for the full range to be typed.
            EXPECT_EQ(prompts.messages.last(), "Value is not in the range 1 to 2686.");
            EXPECT_TRUE(d.isVisible());
            typeInto(d.fromEdit(), "1");
            typeInto(d.toEdit(), "2686");
            QTest::keyClick(&d, Qt::Key_Return);
        });
        view.handleCommand(kCmDeleteRegion);
        ASSERT_TRUE(dialog.shown());
        EXPECT_EQ(prompts.questions.last(), "Delete the whole sequence (2686 bases)?");
        if (answer == UserPrompts::Answer::No) {
            EXPECT_EQ(snapshot(), before);
        }
    }
    EXPECT_EQ(document.plasmid().length, 0);
    document.undoStack()->undo();
    EXPECT_EQ(snapshot(), before);
    // Undo after the Yes pass returns to the state before the first change, so the modified flag
    // is cleared again.
    EXPECT_FALSE(document.isModified());
    document.undoStack()->redo();
    // After redo the sequence object still exists, holding no bases.
    EXPECT_EQ(document.plasmid().sequence->length(), 0);
}

// The inserted plasmid file brings both its bases and its markers; markers are sorted because
// their object order is not checked.
TEST_F(InsertionCommandsTest, PlasmidFileInsertsItsBasesAndMarkers) {
    document.plasmid().initBlank("pHost", 1000, false);
    document.plasmid().appendStored(std::make_unique<MarkerObject>(StyleText("host"), 500));
    prompts.fileToOpen = writePlasmid("pOther", 200, 50);
    {
        test::OnModalDialog<SequenceInsertDialog> dialog([](SequenceInsertDialog& d) {
            EXPECT_EQ(d.lengthEdit()->text(), "200");
            EXPECT_FALSE(d.lengthEdit()->isEnabled());
            // Before base 11 is index 10: the file's marker at 50 lands at 60, and the host's
            // marker at 500 moves to 700 as the length grows to 1200.
            answerInsert(true, "11")(d); // before base 11
        });
        insertion::insertPlasmidFile(document, nullptr);
        ASSERT_TRUE(dialog.shown());
    }
    EXPECT_EQ(document.plasmid().length, 1200);
    auto markers = markerPositions();
    std::sort(markers.begin(), markers.end());
    EXPECT_EQ(markers, (std::vector<std::int32_t>{60, 700}));
    EXPECT_TRUE(document.isModified());

    // A region given backwards is refused rather than taken as running across the origin.
    document.setModified(false);
    const std::string before = snapshot();
    {
        // Replace from 30 to 20 is given backwards and is refused.
        test::OnModalDialog<SequenceInsertDialog> dialog(answerInsert(false, "30", "20"));
        insertion::insertPlasmidFile(document, nullptr);
    }
    EXPECT_EQ(prompts.messages, QStringList{"Invalid Paramters!"});
    EXPECT_EQ(snapshot(), before);

    prompts.messages.clear();
    // The length is passed explicitly so that zero bytes inside the literal do not end the array.
    const QString broken = writeFile("broken.pls", QByteArray(":\x01\x01\x00\x00garbage", 12));
    prompts.fileToOpen = broken;
    insertion::insertPlasmidFile(document, nullptr);
    EXPECT_EQ(prompts.messages, QStringList{"Invalid Paramters!\n\n" + broken +
                                            ": object record expected at byte 5"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(document.isModified());
}

} // namespace
} // namespace orbicle
