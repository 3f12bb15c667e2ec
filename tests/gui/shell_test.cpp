/*
 * Exercises the application shell around the documents: command-line splitting, the page area, the
 * command table and its help topics, the New Plasmid dialog, loading and saving of global options,
 * and a PlasmidFrame managing documents in MDI sub-windows. FrameTest gives each test a shown
 * frame on a DocumentManager and a temporary folder for the plasmid files that writePlasmid
 * creates. RecordingPrompts stands in for message boxes and file dialogs: it returns queued
 * answers and file names and records the questions and messages. Tests drive the frame through
 * runCommand, openFiles and simulated keys, then read menus, status panes, window titles and the
 * files written back.
 */
#include "core/model/global_options.h"
#include "core/model/global_options_file.h"
#include "core/model/plasmid_file.h"
#include "gui/app/command_ids.h"
#include "gui/app/command_table.h"
#include "gui/app/document_manager.h"
#include "gui/app/global_properties_command.h"
#include "gui/app/help_window.h"
#include "gui/app/new_plasmid_dialog.h"
#include "gui/app/page_area.h"
#include "gui/app/plasmid_app.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/plasmid_frame.h"
#include "gui/import/outline_view.h"
#include "recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <set>

namespace orbicle {
namespace {

// The cases show that names of existing files stay whole, even with spaces, commas or semicolons.
// Other arguments are split at commas and semicolons, spaces around the separators are dropped,
// and empty pieces are left out. The name of a missing file may also stay whole, as the missing
// case shows.
TEST(CommandLineTest, NamesOfExistingFilesStayWholeAndListsOfThemAreSplit) {
    QTemporaryDir dir;
    // Creates an empty file of the given name in the temporary folder and returns its full path.
    const auto file = [&](const char* name) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return path;
    };
    const QString spaced = file("my plasmid.pls");
    const QString comma = file("a,b.pls");
    const QString semicolon = file("c;d.pls");
    const QString a = file("a.pls");
    const QString b = file("b.pls");
    // Never created, so this path names no file.
    const QString missing = QDir(dir.path()).filePath("no such, file.pls");
    struct Case {
        QStringList arguments;
        QStringList files;
    };
    const Case cases[] = {
        {{}, {}},
        {{spaced, comma, semicolon}, {spaced, comma, semicolon}},
        {{a + "," + b}, {a, b}},
        {{a + ";" + b, spaced}, {a, b, spaced}},
        {{a + " , ;" + b}, {a, b}},
        {{missing}, {missing}}, // kept whole, for Open to say why it cannot be opened
        {{",,;"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlasmidApp::splitCommandLine(c.arguments), c.files)
            << c.arguments.join('|').toStdString();
}

// The page area is a rectangle centred on the origin, in twips. For 203 mm, half is 101.5 mm, and
// 101.5 / 25.4 x 1440 = 5754.3, rounded to 5754. For 271 mm, 135.5 / 25.4 x 1440 = 7681.9, rounded
// to 7682. Without a printer, a fixed area is used.
TEST(PageAreaTest, UnknownPrinterAndPrintableSize) {
    EXPECT_EQ(computePageArea(std::nullopt), (Rect{-5760, -7560, 5760, 7560}));
    // 203 x 271 mm printable: half of it in twips, rounded to nearest.
    EXPECT_EQ(computePageArea(QSizeF(203, 271)), (Rect{-5754, -7682, 5754, 7682}));
}

// Only the last component, the program file, is dropped from the path.
TEST(AppDirectoryTest, EndsWithASeparator) {
    EXPECT_EQ(PlasmidApp::directoryOf("/opt/orbicle/bin/orbicle"), "/opt/orbicle/bin/");
}

// Hints are checked word for word for three commands. Every table entry needs a non-empty hint,
// and findCommand must return that very entry; a lookup that returns one pointer cannot do so for
// both of two entries sharing an id.
TEST(CommandTableTest, HintsAndToolBarOrder) {
    EXPECT_EQ(commandHint(kCmEditItem), "Edit the currently selected item.");
    EXPECT_EQ(commandHint(kCmGlobalProperties), "Edit Orbicle Global Porperties");
    EXPECT_EQ(commandHint(kCmDeferUpdates),
              "Toggle updating of other views while using sequence editor");
    for (const CommandInfo& info : commandTable()) {
        EXPECT_NE(*info.hint, '\0') << info.id;
        EXPECT_EQ(&info, findCommand(info.id)) << "ids are unique: " << info.id;
    }
    // The toolbar layout is compared as an exact list of ids and zeros, in order.
    const std::vector<int> expected = {24331, 24332, 24333, 24334, 0,   24337, 0,   24323, 104,
                                       105,   0,     114,   115,   117, 118,   116, 0,     111,
                                       112,   113,   0,     401,   402, 0,     901};
    EXPECT_EQ(toolBarLayout(), expected);
}

// Each length is typed into the dialog and accepted. 20 and 60000 pass, one step beyond either end
// fails, and text or an empty field fails with the same range message. Clearing the recorded
// messages for each case keeps one refusal apart from the next.
TEST(NewPlasmidDialogTest, RefusesLengthsOutsideTheRange) {
    test::RecordingPrompts prompts;
    struct Case {
        const char* basePairs;
        bool accepted;
    };
    for (const Case& c : {Case{"19", false}, Case{"20", true}, Case{"60000", true},
                          Case{"60001", false}, Case{"abc", false}, Case{"", false}}) {
        SCOPED_TRACE(c.basePairs);
        prompts.messages.clear();
        NewPlasmidDialog dialog;
        dialog.basePairsEdit()->setText(c.basePairs);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(prompts.messages.isEmpty(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(prompts.messages.value(0), "Value is not in the range 20 to 60000.");
        }
    }
    // A fresh dialog is used to check the state on opening.
    NewPlasmidDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Create New Plasmid");
    EXPECT_EQ(dialog.titleEdit()->maxLength(), 80);
    EXPECT_EQ(dialog.basePairsEdit()->maxLength(), 10);
    EXPECT_FALSE(dialog.linearButton()->isChecked()) << "circular is checked on opening";
}

// Each test gets a shown frame over its own document manager, prompts and temporary folder.
class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frame = std::make_unique<PlasmidFrame>(manager);
        frame->show();
    }
    // Modified flags are cleared first so closing asks nothing, and pending events are processed
    // before the frame is destroyed. The New Plasmid asker is reset because it is set through a
    // static function and would otherwise carry into later tests.
    void TearDown() override {
        for (PlasmidDocument* document : manager.documents())
            document->setModified(false);
        frame->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        frame.reset();
        NewPlasmidDialog::setAsker(nullptr);
    }

    // Writes a blank plasmid of the given length, named after name, to name.pls in the temporary
    // folder. A failed write is reported, but the path is returned all the same.
    QString writePlasmid(const char* name, int length) {
        PlasmidManager plasmid;
        plasmid.initBlank(name, length, false);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name) + ".pls");
        const Result written = writePlasmidFile(path.toStdString(), plasmid);
        EXPECT_TRUE(written) << written.description();
        return path;
    }
    // Menu bar titles in order, each with its accelerator ampersand.
    QStringList menuTitles() const {
        QStringList titles;
        for (QAction* action : frame->menuBar()->actions())
            titles.append(action->text());
        return titles;
    }
    // Finds a top-level menu by its exact title, ampersand included, or returns null.
    QMenu* menu(const QString& title) const {
        for (QAction* action : frame->menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }
    QMdiSubWindow* activeWindow() const { return frame->mdiArea()->activeSubWindow(); }
    // Titles of all sub-windows, in the order of the MDI area's list.
    QStringList windowTitles() const {
        QStringList titles;
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
            titles.append(sub->windowTitle());
        return titles;
    }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
    DocumentManager manager;
    std::unique_ptr<PlasmidFrame> frame;
};

// With no document, the frame shows only the four menus that need none, all panes are empty, and
// Save is disabled. Action texts carry their shortcut after a tab, and each status tip is the
// command's hint.
TEST_F(FrameTest, EmptyFrameHasCaptionMenusAndEmptyStatusBar) {
    EXPECT_EQ(frame->windowTitle(), "Orbicle 2.7");
    frame->refreshOnIdle();
    EXPECT_EQ(menuTitles(), (QStringList{"&File", "&Cloning", "&Window", "&Help"}));
    for (int pane = 0; pane < 3; ++pane)
        EXPECT_TRUE(frame->paneText(pane).isEmpty());
    EXPECT_FALSE(frame->commandEnabled(kCmFileSave));
    EXPECT_TRUE(frame->commandEnabled(kCmFileNew));
    EXPECT_EQ(frame->action(kCmEditItem)->text(), "&Edit Item\tReturn");
    EXPECT_EQ(frame->action(kCmDeleteItem)->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(frame->action(kCmFileOpen)->statusTip(), commandHint(kCmFileOpen));
}

// splitCommandLine turns the comma-joined pair into two names, keeps the missing name whole and
// passes the folder through. openFiles opens the two plasmids, returns how many it opened, and
// reports each of the other two in one message saying why.
TEST_F(FrameTest, CommandLineFilesOpenOnceEach) {
    const QString a = writePlasmid("pA", 3000);
    const QString b = writePlasmid("pB", 4000);
    const QString missing = QDir(dir.path()).filePath("missing one.pls");
    const QStringList files = PlasmidApp::splitCommandLine({a + "," + b, missing, dir.path()});
    EXPECT_EQ(frame->openFiles(files), 2);
    EXPECT_EQ(manager.documents().size(), 2u);
    EXPECT_EQ(windowTitles(), (QStringList{"pA.pls - Map View", "pB.pls - Map View"}));
    EXPECT_EQ(prompts.messages,
              (QStringList{"Unable to open " + missing + "\n\nThere is no such file.",
                           "Unable to open " + dir.path() + "\n\nIt is a folder, not a file."}));
    // Dropping or naming a file that is open already does not open it again.
    prompts.messages.clear();
    // Opening a file that is already open counts zero and shows no message.
    EXPECT_EQ(frame->openFiles({a}), 0);
    EXPECT_EQ(manager.documents().size(), 2u);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // With a map view active the menu bar grows to eight menus. Pane 0 shows the length of pB, the
    // last opened and active document.
    frame->refreshOnIdle();
    EXPECT_EQ(menuTitles(), (QStringList{"&File", "&Edit", "&Insert", "&Sequence", "&View",
                                         "&Cloning", "&Window", "&Help"}));
    EXPECT_EQ(frame->paneText(0), "4000 bp");
    EXPECT_TRUE(frame->paneText(1).isEmpty()) << "nothing selected";
    PlasmidDocument* active = frame->activeDocument();
    // Selecting the first object, the title text, fills pane 1 with its kind and its text.
    active->selectObject(active->plasmid().objectAt(0), true);
    EXPECT_EQ(frame->paneText(1), "Text \"pB\"");
    EXPECT_TRUE(frame->commandEnabled(kCmViewSequence));
    EXPECT_TRUE(frame->commandEnabled(kCmZoom));
}

// File New gives an untitled document of length 0. The asker hook replaces the New Plasmid dialog
// with a fixed result, so Blank Segment sets 2686 bases without showing a dialog.
TEST_F(FrameTest, NewBlankPlasmidSaveAndReopen) {
    frame->runCommand(kCmFileNew);
    ASSERT_EQ(manager.documents().size(), 1u);
    PlasmidDocument* document = manager.documents().front();
    EXPECT_EQ(windowTitles(), QStringList{"Untitled - Map View"});
    EXPECT_EQ(document->plasmid().length, 0);
    frame->refreshOnIdle();
    EXPECT_EQ(frame->paneText(0), "0 bp");

    NewPlasmidDialog::setAsker([](QWidget*) -> std::optional<NewPlasmidDialog::Result> {
        return NewPlasmidDialog::Result{"pNew", 2686, false};
    });
    ASSERT_TRUE(frame->commandEnabled(kCmBlankSegment));
    frame->runCommand(kCmBlankSegment);
    EXPECT_EQ(document->plasmid().length, 2686);
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(frame->commandEnabled(kCmDeleteRegion)) << "the plasmid has a length now";

    // The save name is given without an extension; the saved path shows .PLS appended, and the
    // window title follows it.
    prompts.fileToSave = QDir(dir.path()).filePath("pNew");
    frame->runCommand(kCmFileSave);
    EXPECT_EQ(document->path(), QDir(dir.path()).filePath("pNew.PLS"));
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(windowTitles(), QStringList{"pNew.PLS - Map View"});
    // The serialised plasmid after saving is compared with the reopened one, so reading the file
    // back must restore everything that was written.
    const std::string saved = orbicle::writePlasmid(document->plasmid());

    frame->runCommand(kCmFileClose);
    QApplication::processEvents();
    EXPECT_TRUE(manager.documents().empty());
    EXPECT_TRUE(prompts.questions.isEmpty()) << "an unchanged document closes without asking";

    prompts.fileToOpen = QDir(dir.path()).filePath("pNew.PLS");
    frame->runCommand(kCmFileOpen);
    ASSERT_EQ(manager.documents().size(), 1u);
    EXPECT_EQ(orbicle::writePlasmid(manager.documents().front()->plasmid()), saved);
}

// initBlank on the opened document marks it modified, so closing asks. Cancel keeps it open, and
// closing the whole frame is refused on the same answer. Yes saves to the file it was opened from
// and closes it, and rereading that file shows the new length of 100.
TEST_F(FrameTest, ClosingAChangedDocumentAsks) {
    frame->openFiles({writePlasmid("pA", 3000)});
    PlasmidDocument* document = manager.documents().front();
    document->initBlank("pChanged", 100, false);

    prompts.answers = {UserPrompts::Answer::Cancel};
    frame->runCommand(kCmFileClose);
    QApplication::processEvents();
    EXPECT_EQ(manager.documents().size(), 1u) << "cancel keeps it open";
    EXPECT_EQ(prompts.questions,
              QStringList{"The document has been changed.\n\nDo you want to save the changes?"});

    prompts.answers = {UserPrompts::Answer::Cancel};
    EXPECT_FALSE(frame->close()) << "exit is cancelled too";

    prompts.answers = {UserPrompts::Answer::Yes};
    frame->runCommand(kCmFileClose);
    QApplication::processEvents();
    EXPECT_TRUE(manager.documents().empty());
    PlasmidManager reread;
    ASSERT_TRUE(readPlasmidFile(QDir(dir.path()).filePath("pA.pls").toStdString(), reread));
    EXPECT_EQ(reread.length, 100) << "Yes saved the change";
}

// Revert is disabled while the document matches its file. Once the document is changed, Revert
// reloads the 3000-base plasmid and clears the modified flag.
TEST_F(FrameTest, RevertIsOfferedForChangedSavedDocuments) {
    frame->openFiles({writePlasmid("pA", 3000)});
    PlasmidDocument* document = manager.documents().front();
    EXPECT_FALSE(frame->commandEnabled(kCmFileRevert));
    document->initBlank("pChanged", 100, false);
    EXPECT_TRUE(frame->commandEnabled(kCmFileRevert));
    frame->runCommand(kCmFileRevert);
    EXPECT_EQ(document->plasmid().length, 3000);
    EXPECT_FALSE(document->isModified());
}

// Shift+F1 enters context-help mode. The next command is not run; instead it opens the help window
// at that command's topic, and the mode ends. Escape also leaves the mode. The help window is
// closed at the end.
TEST_F(FrameTest, ContextHelpModeShowsTheCommandsTopicInstead) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(frame->inContextHelpMode());
    frame->runCommand(kCmFileNew);
    EXPECT_FALSE(frame->inContextHelpMode());
    EXPECT_TRUE(manager.documents().empty()) << "the command was not carried out";
    ASSERT_NE(HelpWindow::instance(), nullptr);
    EXPECT_EQ(HelpWindow::instance()->currentUrl(), HelpWindow::topicUrl(kCmFileNew));
    EXPECT_EQ(HelpWindow::topicUrl(kCmFileNew).toString(), "qrc:/help/commands.html#c24331");

    QTest::keyClick(frame.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(frame.get(), Qt::Key_Escape);
    EXPECT_FALSE(frame->inContextHelpMode());
    HelpWindow::instance()->close();
}

// The commands page needs an anchor named c followed by the id for each command. Each non-empty
// icon path must name an existing file.
TEST(HelpPagesTest, EveryCommandHasATopic) {
    QFile file(":/help/commands.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (const CommandInfo& info : commandTable())
        EXPECT_TRUE(page.contains(QStringLiteral("name=\"c%1\"").arg(info.id))) << info.id;
    for (const CommandInfo& info : commandTable())
        if (*info.icon != '\0') {
            EXPECT_TRUE(QFile::exists(QString::fromLatin1(info.icon))) << info.icon;
        }
}

// The current options are saved first and restored at the end, because loadGlobalOptions replaces
// the process-wide GlobalOptions::current(). A copy in the program folder alone gives a font size
// of 200. Once the config folder has a copy too, its 300 wins. With no file anywhere the load
// fails and leaves the defaults.
TEST(GlobalOptionsLoadTest, ConfigFolderFirstThenProgramFolder) {
    QTemporaryDir appDir;
    QTemporaryDir configDir;
    const GlobalOptions saved = GlobalOptions::current();
    GlobalOptions beside;
    beside.textFont.size = 200;
    GlobalOptions personal;
    personal.textFont.size = 300;
    const Result besideWritten =
        writeGlobalOptionsFile(QDir(appDir.path()).filePath("ORBICLE.CFG").toStdString(), beside);
    ASSERT_TRUE(besideWritten) << besideWritten.description();
    EXPECT_TRUE(PlasmidApp::loadGlobalOptions(appDir.path(), configDir.path()));
    EXPECT_EQ(GlobalOptions::current().textFont.size, 200);
    const Result personalWritten = writeGlobalOptionsFile(
        QDir(configDir.path()).filePath("ORBICLE.CFG").toStdString(), personal);
    ASSERT_TRUE(personalWritten) << personalWritten.description();
    EXPECT_TRUE(PlasmidApp::loadGlobalOptions(appDir.path(), configDir.path()));
    EXPECT_EQ(GlobalOptions::current().textFont.size, 300);
    GlobalOptions::current() = GlobalOptions{};
    QTemporaryDir empty;
    EXPECT_FALSE(PlasmidApp::loadGlobalOptions(empty.path(), QString()));
    EXPECT_EQ(GlobalOptions::current(), GlobalOptions{}) << "defaults stay";
    GlobalOptions::current() = saved;
}

// For each checked menu, the letter after the first ampersand of every entry is lowercased and
// must not repeat; separators and entries without an ampersand are skipped.
TEST_F(FrameTest, MenuAcceleratorsAreUnique) {
    frame->openFiles({writePlasmid("pA", 3000)});
    frame->refreshOnIdle();
    for (const char* title : {"&File", "&Edit", "&Window"}) {
        SCOPED_TRACE(title);
        QMenu* entries = menu(title);
        ASSERT_NE(entries, nullptr);
        std::set<QChar> keys;
        for (QAction* action : entries->actions()) {
            const qsizetype amp = action->text().indexOf('&');
            if (action->isSeparator() || amp < 0)
                continue;
            EXPECT_TRUE(keys.insert(action->text().at(amp + 1).toLower()).second)
                << action->text().toStdString();
        }
    }
    EXPECT_EQ(frame->action(kCmFilePrinterSetup)->text(), "Printer Set&up...");
}

// Once refreshed, the first two Edit entries are Undo and Redo, whose texts name the step and the
// shortcut. Deleting the selected first object leaves one of two. Ctrl+Z sent to the active view's
// widget restores it and clears the modified flag, and Ctrl+Shift+Z deletes it again.
TEST_F(FrameTest, UndoAndRedoThroughTheEditMenuAndKeys) {
    frame->openFiles({writePlasmid("pA", 3000)});
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    PlasmidDocument* document = frame->activeDocument();
    frame->refreshOnIdle();
    const QList<QAction*> edit = menu("&Edit")->actions();
    ASSERT_GE(edit.size(), 3);
    EXPECT_EQ(edit[0], frame->action(kCmEditUndo));
    EXPECT_EQ(edit[1], frame->action(kCmEditRedo));
    EXPECT_FALSE(frame->commandEnabled(kCmEditUndo));

    document->selectObject(document->plasmid().objectAt(0), true);
    frame->runCommand(kCmDeleteItem);
    frame->refreshOnIdle();
    EXPECT_EQ(document->plasmid().objectCount(), 1u);
    EXPECT_EQ(frame->action(kCmEditUndo)->text(), "&Undo Delete\tCtrl+Z");
    QTest::keyClick(frame->activeView()->viewWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document->plasmid().objectCount(), 2u);
    EXPECT_FALSE(document->isModified());
    frame->refreshOnIdle();
    EXPECT_EQ(frame->action(kCmEditRedo)->text(), "&Redo Delete\tCtrl+Shift+Z");
    QTest::keyClick(frame->activeView()->viewWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document->plasmid().objectCount(), 1u);
    EXPECT_TRUE(document->isModified());
}

// The first document gets two more views, which with pB's map makes four windows. Close All asks
// one question for the one changed document, not one per window. Cancel stops the whole close, so
// even pB's unchanged window stays; No discards the change and closes everything.
TEST_F(FrameTest, CloseAllAsksOnceForEachChangedDocument) {
    frame->openFiles({writePlasmid("pA", 3000), writePlasmid("pB", 2000)});
    PlasmidDocument* changed = manager.documents().front();
    manager.createViewForCommand(*changed, kCmViewDrawing);
    manager.createViewForCommand(*changed, kCmViewOutline);
    ASSERT_EQ(frame->mdiArea()->subWindowList().size(), 4);
    changed->initBlank("pChanged", 100, false);

    prompts.answers = {UserPrompts::Answer::Cancel};
    frame->runCommand(kCmCloseAll);
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 4) << "cancel keeps every window";

    prompts.answers = {UserPrompts::Answer::No};
    frame->runCommand(kCmCloseAll);
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions.size(), 2) << "asked once more, not once per window";
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(manager.documents().empty());
}

// Both windows get a close request before events run. The first closes silently because the
// document still has another window; the second, the last, asks, and Cancel keeps it open.
TEST_F(FrameTest, ClosingWindowsOneByOneAsksAtTheLastOfAChangedDocument) {
    frame->openFiles({writePlasmid("pA", 3000)});
    PlasmidDocument* document = manager.documents().front();
    manager.createViewForCommand(*document, kCmViewOutline);
    document->initBlank("pChanged", 100, false);
    QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);

    // Both windows closed in one go, before either is gone: the second asks.
    prompts.answers = {UserPrompts::Answer::Cancel};
    windows[0]->close();
    windows[1]->close();
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions.size(), 1);
    ASSERT_EQ(frame->mdiArea()->subWindowList().size(), 1);

    // Yes on the last window saves the change to pA.pls before the document goes.
    prompts.answers = {UserPrompts::Answer::Yes};
    frame->mdiArea()->subWindowList().front()->close();
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_TRUE(manager.documents().empty());
    PlasmidManager reread;
    ASSERT_TRUE(readPlasmidFile(QDir(dir.path()).filePath("pA.pls").toStdString(), reread));
    EXPECT_EQ(reread.length, 100) << "Yes saved the change";
}

// Window menu entries are numbered with accelerators in sub-window order. Ctrl+Tab and Ctrl+F6 go
// to the next window, wrapping from the third to the first. Previous Window goes back and wraps
// from the first to the third.
TEST_F(FrameTest, WindowMenuListsTheWindowsAndTheKeysCycleThem) {
    frame->openFiles({writePlasmid("pA", 3000), writePlasmid("pB", 2000)});
    frame->runCommand(kCmViewSequenceEditor);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_EQ(frame->windowMenuEntries(),
              (QStringList{"&1 pA.pls - Map View", "&2 pB.pls - Map View",
                           "&3 pB.pls - Sequence Editor"}));
    const QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList();
    ASSERT_EQ(activeWindow(), windows[2]);

    // Ctrl+Tab leaves even the sequence editor, which takes Tab itself.
    QWidget* editor = frame->activeView()->viewWidget();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(activeWindow(), windows[0]);
    QTest::keyClick(frame->activeView()->viewWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(activeWindow(), windows[1]);
    frame->runCommand(kCmPreviousWindow);
    EXPECT_EQ(activeWindow(), windows[0]);
    frame->runCommand(kCmPreviousWindow);
    EXPECT_EQ(activeWindow(), windows[2]);
}

// Eight more drawing views in a 700 by 500 frame check that each new sub-window's whole geometry
// is placed inside the viewport.
TEST_F(FrameTest, NewWindowsOpenInsideTheVisibleArea) {
    frame->resize(700, 500);
    QApplication::processEvents();
    frame->openFiles({writePlasmid("pA", 3000)});
    PlasmidDocument* document = manager.documents().front();
    for (int i = 0; i < 8; ++i)
        manager.createViewForCommand(*document, kCmViewDrawing);
    const QRect area = frame->mdiArea()->viewport()->rect();
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
        EXPECT_TRUE(area.contains(sub->geometry()))
            << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->geometry().width()
            << "x" << sub->geometry().height();
}

// Opening a GenBank file first asks whether to import it, and No opens nothing and reports no
// error. Yes builds a new, unsaved document whose length and features come from the file. It has
// no path and no undo history, and its window title is the record's name. Saving then asks for a
// name and suggests the source's folder and base name with .pls. An empty file name cancels the
// save, so the document stays modified.
TEST_F(FrameTest, OpenOffersToImportASequenceFile) {
    const QString genbank = QString::fromLatin1(ORBICLE_TEST_DATA) + "/sequences/genbank/pBR322.gb";
    prompts.fileToOpen = genbank;
    prompts.answers = {UserPrompts::Answer::No};
    frame->runCommand(kCmFileOpen);
    EXPECT_EQ(prompts.questions,
              QStringList{"pBR322.gb is not a plasmid file: it holds a sequence in GenBank "
                          "format.\n\nImport the sequence as a new plasmid?"});
    EXPECT_TRUE(manager.documents().empty());
    EXPECT_TRUE(prompts.messages.isEmpty()) << "declining is no error";

    prompts.answers = {UserPrompts::Answer::Yes};
    frame->runCommand(kCmFileOpen);
    ASSERT_EQ(manager.documents().size(), 1u);
    PlasmidDocument* imported = manager.documents().front();
    EXPECT_EQ(imported->plasmid().length, 4361);
    EXPECT_FALSE(imported->plasmid().sequence->features.empty());
    EXPECT_TRUE(imported->path().isEmpty()) << "saving never overwrites the sequence file";
    EXPECT_TRUE(imported->isModified());
    EXPECT_FALSE(imported->undoStack()->canUndo());
    EXPECT_EQ(windowTitles(), QStringList{"SYNPBR322 - Map View"}) << "the record's name";

    prompts.fileToSave.clear(); // the user cancels Save As, having seen the name offered
    frame->runCommand(kCmFileSave);
    EXPECT_TRUE(imported->isModified());
    EXPECT_EQ(prompts.suggestedToSave,
              QString::fromLatin1(ORBICLE_TEST_DATA) + "/sequences/genbank/pBR322.pls");

    // Other formats go through the sequence-file import.
    prompts.fileToOpen = QString::fromLatin1(ORBICLE_TEST_DATA) + "/sequences/fasta/NC_005816.fna";
    // A FASTA file is imported the same way after Yes, and the new document gets a title of its
    // own.
    prompts.answers = {UserPrompts::Answer::Yes};
    frame->runCommand(kCmFileOpen);
    ASSERT_EQ(manager.documents().size(), 2u);
    EXPECT_EQ(manager.documents().back()->plasmid().length, 9609);
    EXPECT_NE(manager.documents().back()->title(), "Untitled");
}

// The file holds a fixed set of bytes that reading rejects. The expected message names the file
// and the byte offset where reading stopped, and no import question follows.
TEST_F(FrameTest, ReadErrorsSayWhy) {
    const QString broken = QDir(dir.path()).filePath("broken.pls");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(":\x01\x01\x00\x00[garbage", 14);
    file.close();
    prompts.fileToOpen = broken;
    frame->runCommand(kCmFileOpen);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("Document read error.\n\nbroken.pls: "))
        << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains(" at byte ")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.questions.isEmpty()) << "a damaged plasmid is not offered for import";
    EXPECT_TRUE(manager.documents().empty());
}

// The enzyme source hook ends the deferral from inside the outline's construction, so the outline
// hears of that end while it is being built. The expected groups, each listed once, show that this
// does not add them a second time. The hook is reset right afterwards. The first group holds the
// blank plasmid's two text objects.
TEST_F(FrameTest, OutlineOpenedFromTheDeferringEditorShowsEachGroupOnce) {
    frame->openFiles({writePlasmid("pA", 3000)});
    PlasmidDocument* document = manager.documents().front();
    // The site search that the outline brings up to date handles window events, and with
    // them the editor's loss of focus, which ends the deferral: the outline hears of it
    // while it is being built.
    OutlineView::setEnzymeSource([](PlasmidDocument& d) {
        d.endDeferredUpdates();
        return std::optional<std::vector<OutlineEnzyme>>(std::vector<OutlineEnzyme>{});
    });
    frame->runCommand(kCmViewSequenceEditor);
    // Deferral is started by hand with the editor as receiver, so the outline opens as another
    // view held back by it.
    document->beginDeferredUpdates(frame->activeView());
    frame->runCommand(kCmViewOutline);
    OutlineView::setEnzymeSource(nullptr);
    auto* outline = dynamic_cast<OutlineView*>(frame->activeView());
    ASSERT_NE(outline, nullptr);
    QStringList groups;
    for (int i = 0; i < outline->topLevelItemCount(); ++i)
        groups.append(outline->topLevelItem(i)->text(0));
    EXPECT_EQ(groups, (QStringList{"Text Objects", "Marker Objects", "Arc Objects",
                                   "Restriction Enzymes"}));
    EXPECT_EQ(outline->topLevelItem(0)->childCount(), 2);
}

// Saves the current global options, expects success, and returns the path the save chose, for the
// tests to compare.
QString savedPath() {
    const Result saved = saveGlobalOptions();
    EXPECT_TRUE(saved) << saved.description();
    return QString::fromStdString(saved.path);
}

// setGlobalOptionsFolders sets the program and config folders that saving chooses between. A
// program folder path below a plain file cannot be created, so the save falls back to the config
// folder and creates it.
TEST(GlobalOptionsSaveTest, ConfigFolderWhenTheProgramFolderTakesNoFiles) {
    QTemporaryDir appDir;
    QTemporaryDir configRoot;
    const QString config = QDir(configRoot.path()).filePath("Orbicle");
    // A program folder below a plain file cannot be written, whoever runs the program.
    QFile blocker(QDir(appDir.path()).filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setGlobalOptionsFolders(QDir(appDir.path()).filePath("blocker/bin"), config);
    EXPECT_EQ(savedPath(), QDir(config).filePath("ORBICLE.CFG"));
    EXPECT_TRUE(QFileInfo(QDir(config).filePath("ORBICLE.CFG")).isFile());

    // A writable program folder takes it while the user has no copy of their own ...
    QTemporaryDir otherConfig;
    // A fresh config folder holds no copy, so the writable program folder is the one written.
    setGlobalOptionsFolders(appDir.path(), otherConfig.path());
    EXPECT_EQ(savedPath(), QDir(appDir.path()).filePath("ORBICLE.CFG"));
    // ... and the user's copy, once there, is the one written (it is the one read).
    setGlobalOptionsFolders(appDir.path(), config);
    EXPECT_EQ(savedPath(), QDir(config).filePath("ORBICLE.CFG"));
    // With neither folder writable, the last place tried says why.
    const QString blockedConfig = QDir(appDir.path()).filePath("blocker/config");
    // Both folders lie below the plain file, and the description names the config path, the last
    // place tried.
    setGlobalOptionsFolders(QDir(appDir.path()).filePath("blocker/bin"), blockedConfig);
    EXPECT_EQ(saveGlobalOptions().description(),
              QDir(blockedConfig).filePath("ORBICLE.CFG").toStdString() +
                  ": the folder cannot be created");
    // Both folders are cleared before the temporary folders are removed.
    setGlobalOptionsFolders(QString(), QString());
}

} // namespace
} // namespace orbicle
