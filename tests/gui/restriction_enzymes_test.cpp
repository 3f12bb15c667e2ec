/*
 * Tests the restriction-enzyme features: the process-wide enzyme list, the edit dialog's Save,
 * New, Find, Delete and Import, and the select dialog's cut-count filters. They also cover the
 * commands that scan a plasmid and label chosen sites with markers. Each test starts from the list
 * file the fixture writes into a temporary program folder, with the config folder left empty. It
 * then reads back what the list, dialogs, files and document hold. Modal dialogs are answered by
 * handlers set up before the command that opens them, and prompt messages are recorded.
 */
#include "core/analysis/enzyme_entry_rules.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/marker_object.h"
#include "gui/analysis/enzyme_edit_dialog.h"
#include "gui/analysis/enzyme_list_holder.h"
#include "gui/analysis/enzyme_select_dialog.h"
#include "gui/analysis/restriction_enzymes_command.h"
#include "gui/analysis/site_search_progress.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/plasmid_frame.h"
#include "gui/map/map_view.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// The pattern must hold a '^' at the cut. Its index becomes cutOffset and the remaining letters
// the site, so "G^AATTC" gives offset 1, site GAATTC and length 6, and "^GATC" gives offset 0.
Enzyme enzyme(std::string name, const std::string& pattern) {
    Enzyme made;
    made.name = std::move(name);
    const std::size_t marker = pattern.find('^');
    made.cutOffset = std::uint16_t(marker);
    made.site = pattern.substr(0, marker) + pattern.substr(marker + 1);
    made.siteLength = std::uint16_t(made.site.size());
    return made;
}

// Reads every column of one top-level row, which must exist.
QStringList rowOf(const QTreeWidget* grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column)
        texts << grid->topLevelItem(row)->text(column);
    return texts;
}

QStringList columnOf(const QTreeWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->topLevelItemCount(); ++row)
        texts << grid->topLevelItem(row)->text(column);
    return texts;
}

/// The process-wide enzyme list read from a file of five enzymes in a temporary program
/// folder (MboI and Sau3AI share a site, so Sau3AI is MboI's twin), and a 30-base plasmid
/// with one BamHI site (whose GATC is also the MboI site) and two EcoRI sites.
class RestrictionEnzymesTest : public ::testing::Test {
  protected:
    // The five enzymes are saved through saveEnzymeList. The list is then cleared and marked
    // unloaded, so a test's first loadedEnzymeList call reads them back from the file.
    void SetUp() override {
        setEnzymeFileFolders(program.path(), config.path());
        EnzymeList& list = EnzymeList::instance();
        list.clear();
        for (const auto& [name, pattern] : {std::pair{"EcoRI", "G^AATTC"},
                                            {"BamHI", "G^GATCC"},
                                            {"HindIII", "A^AGCTT"},
                                            {"Sau3AI", "^GATC"},
                                            {"MboI", "^GATC"}})
            list.add(enzyme(name, pattern));
        const Result saved = saveEnzymeList();
        ASSERT_TRUE(saved) << saved.description();
        list.clear();
        list.setLoaded(false);

        auto data = std::make_unique<SequenceData>();
        // GGATCC sits at 0, its GATC at 1 and GAATTC at 10 and 20. Adding each cut offset puts
        // BamHI, MboI and Sau3AI at 1 and EcoRI at 11 and 21.
        data->bases = "GGATCCAAAAGAATTCAAAAGAATTCAAAA";
        document.plasmid().setSequence(std::move(data), false);
        // Clearing the flag lets a test tell whether a command modified the document.
        document.setModified(false);
    }
    void TearDown() override {
        // The list is process-wide, so it is emptied and the folders reset, keeping later tests
        // off these temporary files.
        EnzymeList::instance().clear();
        EnzymeList::instance().setLoaded(false);
        setEnzymeFileFolders(QString(), QString());
    }

    QString programFile() const { return program.filePath(QStringLiteral("ORBICLE.ENZ")); }

    std::vector<const MarkerObject*> markers() const {
        std::vector<const MarkerObject*> found;
        for (const auto& object : document.plasmid().objects())
            if (object->kind() == ObjectKind::Marker)
                found.push_back(static_cast<const MarkerObject*>(object.get()));
        return found;
    }

    static void selectRows(QTreeWidget* grid, std::initializer_list<int> rows) {
        for (int row : rows)
            grid->topLevelItem(row)->setSelected(true);
    }

    QTemporaryDir program;
    QTemporaryDir config;
    test::RecordingPrompts prompts;
    PlasmidDocument document;
};

// With no config file the program folder's file is read. Once loaded, a new config file is ignored
// until setLoaded(false), and after that it takes precedence and yields only PstI.
TEST_F(RestrictionEnzymesTest, ListIsReadOnceFromTheConfigFolderFirst) {
    EXPECT_EQ(enzymeFileToRead(), programFile());
    EXPECT_EQ(loadedEnzymeList().count(), 5u);
    EXPECT_EQ(loadedEnzymeList().at(0).name, "BamHI") << "the file holds the sorted list";

    EnzymeList other;
    other.add(enzyme("PstI", "CTGCA^G"));
    ASSERT_TRUE(other.save(config.filePath(QStringLiteral("ORBICLE.ENZ")).toStdString()));
    EXPECT_EQ(loadedEnzymeList().count(), 5u) << "loaded only once";
    EnzymeList::instance().setLoaded(false);
    EXPECT_EQ(loadedEnzymeList().count(), 1u);
    EXPECT_EQ(loadedEnzymeList().at(0).name, "PstI");
}

// Each case is refused with one "Error!" message and leaves the typed pattern in place: a blank
// name (spaces count as blank), a blank pattern, no '^', or an illegal letter on either side of
// it. Afterwards the grid still has five rows and nothing is modified.
TEST_F(RestrictionEnzymesTest, SaveChecksTheFieldsInOrderAndKeepsThemOnError) {
    EnzymeEditDialog dialog(loadedEnzymeList());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Restriction Enzymes");
    struct Case {
        const char* name;
        const char* pattern;
        const char* message;
    };
    const Case cases[] = {
        {"   ", "G^AATTC", kBlankEntryMessage},
        {"PstI", "", kBlankEntryMessage},
        {"", "GAATTC", kBlankEntryMessage},
        {"PstI", "CTGCAG", kNoCutMarkerMessage},
        {"PstI", "CTGXA^G", kIllegalCharacterMessage},
        {"PstI", "CTG^XAG", kIllegalCharacterMessage},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        prompts.captions.clear();
        dialog.nameEdit()->setText(QString::fromLatin1(c.name));
        dialog.patternEdit()->setText(QString::fromLatin1(c.pattern));
        dialog.saveButton()->click();
        EXPECT_EQ(prompts.messages, QStringList{QString::fromLatin1(c.message)}) << c.pattern;
        EXPECT_EQ(prompts.captions, QStringList{QStringLiteral("Error!")});
        EXPECT_EQ(dialog.patternEdit()->text(), QString::fromLatin1(c.pattern));
    }
    EXPECT_EQ(dialog.grid()->topLevelItemCount(), 5);
    EXPECT_FALSE(dialog.modified());
}

TEST_F(RestrictionEnzymesTest, EditorAddsChangesFindsAndDeletesEntries) {
    EnzymeList& list = loadedEnzymeList();
    EnzymeEditDialog dialog(list);
    dialog.show();
    QTreeWidget* grid = dialog.grid();
    EXPECT_EQ(grid->headerItem()->text(1), "Enzyme");
    EXPECT_EQ(grid->headerItem()->text(2), "Sequence");
    EXPECT_EQ(columnOf(grid, 1), (QStringList{"BamHI", "EcoRI", "HindIII", "MboI", "Sau3AI"}));
    EXPECT_TRUE(dialog.saveButton()->isDefault());
    EXPECT_EQ(dialog.nameEdit()->maxLength(), 10);
    EXPECT_EQ(dialog.patternEdit()->maxLength(), 30);

    // Selecting a row shows the entry; Save then changes it in place.
    grid->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(dialog.nameEdit()->text(), "EcoRI");
    EXPECT_EQ(dialog.patternEdit()->text(), "G^AATTC");
    // Save trims the spaces and keeps the case. Only the first '^' becomes the cut, giving offset
    // 1 and site "gaa^ttc" of length 7. The row shows "**" for a user-defined entry.
    dialog.patternEdit()->setText(QStringLiteral(" g^aa^ttc "));
    dialog.saveButton()->click();
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"**", "EcoRI", "g^aa^ttc"}));
    EXPECT_EQ(list.at(1).site, "gaa^ttc") << "the second marker stays in the site";
    EXPECT_EQ(list.at(1).cutOffset, 1);
    EXPECT_EQ(list.at(1).siteLength, 7);
    EXPECT_TRUE(list.at(1).userDefined);
    EXPECT_TRUE(dialog.modified());

    // New clears the selection, so Save appends and selects the new row.
    dialog.newButton()->click();
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    EXPECT_EQ(dialog.nameEdit()->text(), "");
    dialog.nameEdit()->setText(QStringLiteral("Sau3AII"));
    // The cut after all four bases gives offset 4.
    dialog.patternEdit()->setText(QStringLiteral("GATC^"));
    dialog.saveButton()->click();
    ASSERT_EQ(list.count(), 6u);
    EXPECT_EQ(list.at(5).cutOffset, 4);
    EXPECT_EQ(rowOf(grid, 5), (QStringList{"**", "Sau3AII", "GATC^"}));
    EXPECT_EQ(grid->selectedItems(), QList<QTreeWidgetItem*>{grid->topLevelItem(5)});

    // Find: the first name beginning with the text, case ignored.
    dialog.nameEdit()->setText(QStringLiteral(" sau "));
    dialog.findButton()->click();
    EXPECT_EQ(grid->selectedItems(), QList<QTreeWidgetItem*>{grid->topLevelItem(4)});
    EXPECT_EQ(dialog.nameEdit()->text(), "Sau3AI");
    EXPECT_EQ(dialog.patternEdit()->text(), "^GATC");
    dialog.nameEdit()->setText(QStringLiteral("Xho"));
    dialog.findButton()->click();
    EXPECT_EQ(grid->selectedItems(), QList<QTreeWidgetItem*>{grid->topLevelItem(4)});

    // Delete removes the selected entry and clears the fields; without a selection nothing.
    dialog.deleteButton()->click();
    EXPECT_EQ(list.count(), 5u);
    EXPECT_EQ(columnOf(grid, 1), (QStringList{"BamHI", "EcoRI", "HindIII", "MboI", "Sau3AII"}));
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    EXPECT_EQ(dialog.nameEdit()->text(), "");
    EXPECT_EQ(dialog.patternEdit()->text(), "");
    dialog.deleteButton()->click();
    EXPECT_EQ(list.count(), 5u);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(RestrictionEnzymesTest, ImportMergesNewEntriesAndReportsUnreadableFiles) {
    EnzymeList& list = loadedEnzymeList();
    EnzymeEditDialog dialog(list);
    const QString good = program.filePath(QStringLiteral("list.txt"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A count line, then one name and pattern per line, with '!' where the grid shows '^'.
    file.write("2\nPstI CTGCA!G\nEcoRI G!AATTC\n");
    file.close();

    prompts.fileToOpen = good;
    dialog.importButton()->click();
    EXPECT_TRUE(dialog.modified());
    ASSERT_EQ(list.count(), 6u) << "EcoRI is already in the list";
    EXPECT_EQ(rowOf(dialog.grid(), 5), (QStringList{" ", "PstI", "CTGCA^G"}));
    // Both names are present now, so importing the same file again adds nothing.
    dialog.importButton()->click();
    EXPECT_EQ(list.count(), 6u);

    // The fixed message, then the file and what is wrong with it.
    const QString failed = QString::fromLatin1(kImportFailedMessage) + "\n\n" + good + ": ";
    // A count of 0 and a count above the entries given are both reported with a line number, and
    // neither changes the list.
    for (const auto& [bad, reason] :
         {std::pair{QByteArray("0\n"), "the enzyme count is not greater than 0 at line 1"},
          std::pair{QByteArray("2 PstI CTGCA!G\n"),
                    "fewer enzymes than the count says at line 2"}}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        prompts.messages.clear();
        dialog.importButton()->click();
        EXPECT_EQ(prompts.messages, QStringList{failed + reason}) << bad.constData();
        EXPECT_EQ(list.count(), 6u);
    }
    prompts.messages.clear();
    const QString missing = program.filePath(QStringLiteral("missing.txt"));
    prompts.fileToOpen = missing;
    dialog.importButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QString::fromLatin1(kImportFailedMessage) + "\n\n" +
                                            missing + ": No such file or directory"});
    EXPECT_EQ(dialog.grid()->topLevelItemCount(), 6);
}

TEST_F(RestrictionEnzymesTest, EditCommandSavesAChangedListAndForcesNewSearches) {
    DocumentManager manager;
    // The frame holds the documents' views, as in the program.
    PlasmidFrame frame(manager);
    PlasmidDocument* withSequence = manager.newDocument();
    auto data = std::make_unique<SequenceData>();
    data->bases = "GAATTC";
    withSequence->plasmid().setSequence(std::move(data), false);
    PlasmidDocument* bare = manager.newDocument();
    // The saved bytes are kept so that an unchanged edit can be shown to leave the file as it was.
    const QByteArray before = [&] {
        QFile f(programFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    {
        test::OnModalDialog<EnzymeEditDialog> done(
            [](EnzymeEditDialog& dialog) { dialog.doneButton()->click(); });
        // Done after no change returns false and writes nothing. The scan that follows clears
        // rescanNeeded, so the later check shows the edit setting it again.
        EXPECT_FALSE(restriction::editEnzymes(nullptr, manager));
        ASSERT_TRUE(done.shown());
    }
    QFile file(programFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "an unchanged list is not written";
    file.close();
    ASSERT_TRUE(scanForSites(withSequence->plasmid(), nullptr));
    EXPECT_FALSE(withSequence->plasmid().sequence->rescanNeeded);

    {
        // BamHI is deleted and the dialog closed by reject, and the list is still saved. The
        // reloaded list is EcoRI, HindIII, MboI, Sau3AI, so Sau3AI's twin is index 2.
        test::OnModalDialog<EnzymeEditDialog> remove([](EnzymeEditDialog& dialog) {
            dialog.grid()->topLevelItem(0)->setSelected(true);
            dialog.deleteButton()->click();
            dialog.reject(); // closing by Escape keeps the deletion too
        });
        ASSERT_TRUE(frame.commandEnabled(kCmEditEnzymes));
        frame.runCommand(kCmEditEnzymes);
        ASSERT_TRUE(remove.shown());
    }
    EnzymeList read;
    ASSERT_TRUE(read.load(programFile().toStdString()));
    ASSERT_EQ(read.count(), 4u);
    EXPECT_EQ(read.at(0).name, "EcoRI");
    EXPECT_EQ(read.at(3).twinIndex, 2) << "Sau3AI shares MboI's site";
    EXPECT_TRUE(withSequence->plasmid().sequence->rescanNeeded);
    // The document without a sequence gets none from the edit.
    EXPECT_EQ(bare->plasmid().sequence, nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// All cutters lists enzymes with at least one cut, leaving out HindIII, and Sau3AI shows its
// twin's count of 1.
TEST_F(RestrictionEnzymesTest, SelectDialogFiltersByNumberOfCuts) {
    ASSERT_TRUE(scanForSites(document.plasmid(), nullptr));
    const EnzymeList& list = loadedEnzymeList();
    std::vector<std::int32_t> chosen;
    EnzymeSelectDialog dialog(list, *document.plasmid().sequence, chosen);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Restriction Enzyme");
    QTreeWidget* grid = dialog.grid();
    EXPECT_TRUE(dialog.allCutters()->isChecked());
    EXPECT_EQ(columnOf(grid, 0), (QStringList{"BamHI", "EcoRI", "MboI", "Sau3AI"}));
    EXPECT_EQ(rowOf(grid, 1), (QStringList{"EcoRI", "2", "G^AATTC"}));
    EXPECT_EQ(rowOf(grid, 3), (QStringList{"Sau3AI", "1", "^GATC"})) << "its twin's count";
    EXPECT_EQ(dialog.foundText()->text(), "4 enzymes found");
    EXPECT_FALSE(dialog.fromEdit()->isEnabled());

    dialog.singleCutters()->click();
    EXPECT_EQ(columnOf(grid, 0), (QStringList{"BamHI", "MboI", "Sau3AI"}));
    dialog.allEnzymes()->click();
    EXPECT_EQ(dialog.foundText()->text(), "5 enzymes found");

    // In range mode, empty bounds keep the current rows and 1 to 5 lists the four cutters. A lower
    // bound of 0 leaves the rows as they were.
    dialog.cutsRange()->click();
    EXPECT_TRUE(dialog.fromEdit()->isEnabled());
    EXPECT_EQ(grid->topLevelItemCount(), 5) << "empty fields list nothing new";
    dialog.fromEdit()->setText(QStringLiteral("2"));
    dialog.toEdit()->setText(QStringLiteral("1"));
    EXPECT_EQ(columnOf(grid, 0), QStringList{"EcoRI"});
    dialog.toEdit()->setText(QStringLiteral("5"));
    EXPECT_EQ(columnOf(grid, 0), QStringList{"EcoRI"});
    dialog.fromEdit()->setText(QStringLiteral("1"));
    EXPECT_EQ(grid->topLevelItemCount(), 4);
    dialog.fromEdit()->setText(QStringLiteral("0"));
    EXPECT_EQ(grid->topLevelItemCount(), 4) << "not refilled while n is not above 0";
    EXPECT_EQ(dialog.fromEdit()->maxLength(), 10);

    dialog.allCutters()->click();
    EXPECT_FALSE(dialog.toEdit()->isEnabled());
    selectRows(grid, {0, 3});
    test::clickButton(dialog, QDialogButtonBox::Ok);
    // Row 0 is BamHI (index 0, six bases) and row 3 is Sau3AI (index 4, four bases). The shorter
    // site comes first, giving {4, 0}.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{4, 0})) << "shorter sites first";
}

// BsaI is two entries, one per strand. Both dialogs show one row whose patterns are joined by ", "
// and whose count of 2 covers both sites. Single cutters therefore drop it, and choosing the row
// returns both indexes.
TEST_F(RestrictionEnzymesTest, AnEnzymeListedOncePerStrandIsOneRowInBothDialogs) {
    EnzymeList list;
    for (const auto& [name, pattern] :
         {std::pair{"BsaI", "GGTCTCN^"}, {"BsaI", "^NNNNNGAGACC"}, {"EcoRI", "G^AATTC"}})
        list.add(enzyme(name, pattern));
    SequenceData sequence;
    sequence.bases = "AAGGTCTCAAAAAAAAAAAGAGACCAAAAGAATTCAA"; // a BsaI site on each strand
    ASSERT_TRUE(findAllSites(sequence, list, Topology::Circular));

    std::vector<std::int32_t> chosen;
    EnzymeSelectDialog select(list, sequence, chosen);
    QTreeWidget* grid = select.grid();
    EXPECT_EQ(columnOf(grid, 0), (QStringList{"BsaI", "EcoRI"}));
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"BsaI", "2", "GGTCTCN^, ^NNNNNGAGACC"}));
    select.singleCutters()->click();
    EXPECT_EQ(columnOf(grid, 0), QStringList{"EcoRI"}) << "BsaI cuts twice";
    select.allCutters()->click();
    selectRows(grid, {0});
    test::clickButton(select, QDialogButtonBox::Ok);
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{0, 1})) << "both strands are labelled";

    EnzymeEditDialog edit(list);
    grid = edit.grid();
    EXPECT_EQ(columnOf(grid, 1), (QStringList{"BsaI", "EcoRI"}));
    grid->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(edit.patternEdit()->text(), "GGTCTCN^, ^NNNNNGAGACC");
    // Fewer patterns drop an entry, more add one; each row stays one name.
    edit.patternEdit()->setText(QStringLiteral("GGTCTC^"));
    edit.saveButton()->click();
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(rowOf(grid, 0), (QStringList{"**", "BsaI", "GGTCTC^"}));
    edit.patternEdit()->setText(QStringLiteral("GGTCTCN^, ^NNNNNGAGACC"));
    edit.saveButton()->click();
    ASSERT_EQ(list.count(), 3u);
    EXPECT_EQ(list.at(2).site, "NNNNNGAGACC");
    EXPECT_EQ(columnOf(grid, 1), (QStringList{"BsaI", "EcoRI"}));
    EXPECT_EQ(edit.patternEdit()->text(), "GGTCTCN^, ^NNNNNGAGACC");
    // Delete removes the enzyme with all its entries.
    edit.deleteButton()->click();
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(columnOf(grid, 1), QStringList{"EcoRI"});
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Choosing BamHI, EcoRI and Sau3AI yields three markers. BamHI and Sau3AI both cut at 1 and share
// one marker, and the two EcoRI sites give 11 and 21.
TEST_F(RestrictionEnzymesTest, CommandLabelsTheChosenSitesAndMergesMarkers) {
    MapView view(document);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    bool enabled = false;
    ASSERT_TRUE(view.commandState(kCmRestrictionEnzymes, enabled));
    EXPECT_TRUE(enabled);

    test::OnModalDialog<EnzymeSelectDialog> select([](EnzymeSelectDialog& dialog) {
        selectRows(dialog.grid(), {0, 1, 3}); // BamHI, EcoRI, Sau3AI
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    view.handleCommand(kCmRestrictionEnzymes);
    ASSERT_TRUE(select.shown());
    EXPECT_FALSE(document.plasmid().sequence->rescanNeeded);
    const auto labelled = markers();
    ASSERT_EQ(labelled.size(), 3u);
    std::vector<std::pair<std::int32_t, std::string>> found;
    for (const MarkerObject* marker : labelled)
        found.emplace_back(marker->position, marker->getLabel());
    std::sort(found.begin(), found.end());
    // BamHI, sold by more suppliers than Sau3AI, names the base pair both cut at.
    EXPECT_EQ(found, (std::vector<std::pair<std::int32_t, std::string>>{
                         {1, "BamHI Sau3AI"}, {11, "EcoRI"}, {21, "EcoRI"}}));
    EXPECT_TRUE(document.isModified());

    // The blank plasmid has no sequence, so the command is disabled and a scan reports failure.
    PlasmidDocument bare;
    bare.plasmid().initBlank("pBare", 500, false);
    EXPECT_FALSE(restriction::commandEnabled(bare.plasmid()));
    EXPECT_FALSE(scanForSites(bare.plasmid(), nullptr));
}

TEST_F(RestrictionEnzymesTest, CancelledSearchOpensNoDialogAndStaysOutOfDate) {
    // The zero-delay timer fires once the progress dialog's event loop runs and cancels it, so
    // labelling stops before the select dialog would open.
    QTimer::singleShot(0, [] {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(progress->labelText(), kSiteScanMessage);
            progress->cancel();
        }
    });
    test::OnModalDialog<EnzymeSelectDialog> select(
        [](EnzymeSelectDialog& dialog) { test::clickButton(dialog, QDialogButtonBox::Cancel); });
    restriction::labelRestrictionSites(document, nullptr);
    EXPECT_FALSE(select.shown());
    EXPECT_TRUE(document.plasmid().sequence->rescanNeeded);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress dialog is gone";
    EXPECT_FALSE(document.isModified());

    // The next request searches again from the start.
    ASSERT_TRUE(scanForSites(document.plasmid(), nullptr));
    // The counts follow list order BamHI, EcoRI, HindIII, MboI, Sau3AI: one BamHI site, two EcoRI,
    // none for HindIII, and the shared GATC once each for MboI and Sau3AI.
    EXPECT_EQ(document.plasmid().sequence->cutCounts, (std::vector<std::int32_t>{1, 2, 0, 1, 1}));
}

} // namespace
} // namespace orbicle
