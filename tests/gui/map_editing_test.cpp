/*
 * Tests the map's object editing through property sheets without ever showing them: ScriptedSheets
 * installs a runner that records each sheet's title and tabs, lets a script edit the pages, and
 * then accepts or cancels. The fixture builds a 5000-base plasmid holding a right-aligned text and
 * a marker, saves the global options so they can be restored, and records every DocumentChange the
 * document notifies. Tests run an editing command and check the edited fields, the notified
 * changes, the document's last record, and the state after undo.
 */
#include "core/model/arc_object.h"
#include "core/model/global_options.h"
#include "core/model/global_options_file.h"
#include "core/model/plasmid_file.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/global_properties_command.h"
#include "gui/app/plasmid_document.h"
#include "gui/controls/font_page.h"
#include "gui/controls/number_edit.h"
#include "gui/controls/property_sheet.h"
#include "gui/controls/range_spin_edit.h"
#include "gui/controls/styled_text_edit.h"
#include "gui/map/arc_property_page.h"
#include "gui/map/global_options_page.h"
#include "gui/map/map_object_editing.h"
#include "gui/map/map_view.h"
#include "gui/map/text_property_page.h"
#include "recording_prompts.h"

#include <QCheckBox>
#include <QColor>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// Runs every property sheet through a script instead of showing it.
class ScriptedSheets {
  public:
    using Script = std::function<bool(PropertySheet&)>;
    // The runner records the title and every tab before the script runs. If the script returns
    // false the sheet is never accepted and the runner returns false; otherwise it calls accept
    // and returns whether the result is Accepted, which stays false when the sheet refuses its
    // values.
    explicit ScriptedSheets(Script script) {
        // The previous runner is kept and put back by the destructor, so the captured this must
        // outlive any sheet run while the object exists.
        previous_ = PropertySheet::setRunner([this, script](PropertySheet& sheet) {
            titles.append(sheet.windowTitle());
            for (int i = 0; i < sheet.tabs()->count(); ++i)
                tabs.append(sheet.tabs()->tabText(i));
            if (!script(sheet))
                return false;
            sheet.accept();
            return sheet.result() == QDialog::Accepted;
        });
    }
    ~ScriptedSheets() { PropertySheet::setRunner(previous_); }
    QStringList titles;
    QStringList tabs;

  private:
    PropertySheet::Runner previous_;
};

// Returns the first page of type T, or nullptr; callers dereference the result directly, so a
// missing page crashes the test.
template <typename T> T* pageOf(PropertySheet& sheet) {
    for (PropertyPage* page : sheet.pages())
        if (auto* wanted = dynamic_cast<T*>(page))
            return wanted;
    return nullptr;
}

class MapEditingTest : public ::testing::Test {
  protected:
    // The document ends unmodified and the change list is hooked last, so setup itself records no
    // changes.
    void SetUp() override {
        savedGlobals = GlobalOptions::current();
        document.plasmid().initBlank("", 5000, false);
        document.plasmid().clear();
        auto text = std::make_unique<TextObject>(StyleText("pBR322"));
        text->alignment = kAlignRight;
        text->bounds = {-1000, -1000, -400, -800};
        document.plasmid().appendStored(std::move(text));
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), 1200);
        marker->bounds = {500, 500, 900, 700};
        document.plasmid().appendStored(std::move(marker));
        document.setModified(false);
        QObject::connect(&document, &PlasmidDocument::notified,
                         [this](DocumentChange change) { changes.push_back(change); });
    }
    // Tests write into GlobalOptions::current(), so the saved copy is put back after each one.
    void TearDown() override { GlobalOptions::current() = savedGlobals; }

    ObjectBase* object(std::size_t i) { return document.plasmid().objectAt(i); }
    // Object 0 is the TextObject added first in SetUp.
    TextObject* text() { return static_cast<TextObject*>(object(0)); }

    test::RecordingPrompts prompts;
    PlasmidDocument document;
    std::vector<DocumentChange> changes;
    GlobalOptions savedGlobals;
};

// Editing the right-aligned text's words keeps its right edge and widens it to the left.
TEST_F(MapEditingTest, EditItemReanchorsTheLabelByItsAlignment) {
    document.selectObject(text(), true);
    changes.clear();
    ScriptedSheets sheets([](PropertySheet& sheet) {
        pageOf<TextPropertyPage>(sheet)->editor()->setStyleText(StyleText("pBR322 ori"));
        return true;
    });
    editSelection(document, nullptr);
    EXPECT_EQ(sheets.titles, QStringList{QStringLiteral("Edit Text Object")});
    EXPECT_EQ(sheets.tabs, (QStringList{QStringLiteral("Text"), QStringLiteral("Font")}));
    EXPECT_EQ(text()->text.text, "pBR322 ori");
    EXPECT_EQ(text()->bounds.right, -400) << "a right-aligned label keeps its right edge";
    EXPECT_LT(text()->bounds.left, -1000);
    EXPECT_EQ(changes, std::vector<DocumentChange>{DocumentChange::EditItem});
    EXPECT_TRUE(document.isModified());
}

// A cancelled sheet leaves the text, font and bounds unchanged and notifies nothing.
TEST_F(MapEditingTest, CancelChangesNothing) {
    document.selectObject(text(), true);
    changes.clear();
    const Rect before = text()->bounds;
    ScriptedSheets sheets([](PropertySheet& sheet) {
        pageOf<TextPropertyPage>(sheet)->editor()->setStyleText(StyleText("changed"));
        pageOf<FontPage>(sheet)->sizeEdit()->setText(QStringLiteral("30"));
        return false;
    });
    editSelection(document, nullptr);
    EXPECT_EQ(text()->text.text, "pBR322");
    // Font sizes are held in tenths: the 120 here is 12 in the sheet, and typing 18 below stores
    // 180.
    EXPECT_EQ(text()->font.size, 120);
    EXPECT_EQ(text()->bounds, before);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(document.isModified());
}

// With two objects selected, only a Font sheet opens; it starts from the first object's font and
// gives it to both.
TEST_F(MapEditingTest, EditFontGivesTheFirstObjectsFontToTheWholeSelection) {
    text()->font.faceName = "Times New Roman";
    document.selectObject(text(), true);
    document.selectObject(object(1), false);
    ScriptedSheets sheets([](PropertySheet& sheet) {
        EXPECT_EQ(pageOf<FontPage>(sheet)->faceEdit()->text(), QStringLiteral("Times New Roman"));
        pageOf<FontPage>(sheet)->sizeEdit()->setText(QStringLiteral("18"));
        return true;
    });
    editSelection(document, nullptr);
    EXPECT_EQ(sheets.titles, QStringList{QStringLiteral("Edit Font")});
    EXPECT_EQ(sheets.tabs, QStringList{QStringLiteral("Font")});
    for (std::size_t i : {0u, 1u}) {
        const auto* edited = static_cast<TextObject*>(object(i));
        EXPECT_EQ(edited->font.size, 180) << i;
        EXPECT_EQ(edited->font.faceName, "Times New Roman") << i;
    }
    ASSERT_NE(document.lastRecord(), nullptr);
    EXPECT_TRUE(document.lastRecord()->markersMoved);
}

TEST_F(MapEditingTest, NewObjectsTakeTheGlobalFontOfTheirKind) {
    // The text default of 200 shows as 20 in the sheet, and a new text object takes it.
    GlobalOptions::current().textFont.size = 200;
    GlobalOptions::current().arcFont.size = 90;
    ScriptedSheets sheets([](PropertySheet& sheet) {
        EXPECT_EQ(pageOf<FontPage>(sheet)->sizeEdit()->text(), QStringLiteral("20"));
        pageOf<TextPropertyPage>(sheet)->editor()->setStyleText(StyleText("new"));
        return true;
    });
    ObjectBase* added = addNewObject(document, ObjectKind::Text, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(document.plasmid().objectCount(), 3u);
    EXPECT_EQ(static_cast<TextObject*>(added)->font.size, 200);
    EXPECT_EQ(static_cast<TextObject*>(added)->text.text, "new");
    EXPECT_FALSE(added->bounds.isEmpty());

    // Markers and arcs need a sequence; without one no sheet opens.
    EXPECT_EQ(addNewObject(document, ObjectKind::Arc, nullptr), nullptr);
    EXPECT_EQ(sheets.titles.size(), 1);
}

TEST_F(MapEditingTest, CancelledNewObjectIsNotAdded) {
    ScriptedSheets sheets([](PropertySheet&) { return false; });
    EXPECT_EQ(addNewObject(document, ObjectKind::Text, nullptr), nullptr);
    EXPECT_EQ(document.plasmid().objectCount(), 2u);
    EXPECT_FALSE(document.isModified());
}

// The spin value 2.0 is expected to give a radius of 2880 and an inner radius 288 smaller, with
// one PlasmidChanged notice.
TEST_F(MapEditingTest, PlasmidOptionsAreTakenAndEveryViewRedraws) {
    changes.clear();
    const std::string before = writePlasmid(document.plasmid());
    ScriptedSheets sheets([](PropertySheet& sheet) {
        sheet.page(0)->findChild<RangeSpinEdit*>(QStringLiteral("813"))->spinBox()->setValue(2.0);
        return true;
    });
    ASSERT_TRUE(editPlasmidOptions(document, nullptr));
    EXPECT_EQ(sheets.titles, QStringList{QStringLiteral("Plasmid Options")});
    EXPECT_EQ(document.plasmid().options.radius, 2880);
    EXPECT_EQ(document.plasmid().options.innerRadius, 2880 - 288);
    EXPECT_EQ(changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged});
    EXPECT_TRUE(document.isModified());
    // Undo restores the stored plasmid exactly and notifies PlasmidChanged again.
    document.undoStack()->undo();
    EXPECT_EQ(writePlasmid(document.plasmid()), before);
    EXPECT_EQ(changes.back(), DocumentChange::PlasmidChanged)
        << "every view redraws after the undo too";
}

// With Classic style, moving the arc from 1000 to 150 makes it overlap the arc covering 100..199,
// so it is removed, an Error! message is shown, and the record lists it as removed.
TEST_F(MapEditingTest, ArcEditedIntoAnotherIsRemovedWithTheMessage) {
    document.setMapStyle(MapStyle::Classic); // one ring: arcs must not overlap
    auto& plasmid = document.plasmid();
    plasmid.addObject(std::make_unique<ArcObject>(StyleText("bla"), 100, 100));
    ObjectBase* moved = plasmid.addObject(std::make_unique<ArcObject>(StyleText("ori"), 1000, 100));
    ASSERT_EQ(plasmid.objectCount(), 4u);
    document.selectObject(moved, true);
    const std::string before = writePlasmid(plasmid);
    ScriptedSheets sheets([](PropertySheet& sheet) {
        pageOf<ArcPropertyPage>(sheet)->basePair()->setText(QStringLiteral("150"));
        return true;
    });
    editSelection(document, nullptr);
    EXPECT_EQ(sheets.titles, QStringList{QStringLiteral("Edit Arc Object")});
    EXPECT_EQ(sheets.tabs, (QStringList{QStringLiteral("Arc"), QStringLiteral("Arc Style"),
                                        QStringLiteral("Font")}));
    EXPECT_EQ(
        prompts.messages,
        QStringList{QStringLiteral(
            "You have attempted to create an Arc which would interfere with existing arcs.")});
    EXPECT_EQ(prompts.captions, QStringList{QStringLiteral("Error!")});
    EXPECT_EQ(plasmid.indexOf(moved), -1);
    EXPECT_EQ(plasmid.objectCount(), 3u);
    ASSERT_NE(document.lastRecord(), nullptr);
    EXPECT_EQ(document.lastRecord()->change, DocumentChange::EditItem);
    ASSERT_EQ(document.lastRecord()->removed.size(), 1u);
    EXPECT_EQ(document.lastRecord()->removed.front().get(), moved);
    // The removed arc is held by the record, so the plasmid's rejected list is already empty.
    EXPECT_TRUE(plasmid.takeRejectedObjects().empty());

    // Undo brings the arc back where it was.
    document.undoStack()->undo();
    EXPECT_EQ(writePlasmid(plasmid), before);
    EXPECT_EQ(plasmid.objectCount(), 4u);
}

// An empty SequenceData is enough to allow arcs; the plasmid's 5000 bases give the length range 1
// to 5000.
TEST_F(MapEditingTest, NewArcNeedsALengthAndIsLaidOut) {
    auto& plasmid = document.plasmid();
    plasmid.sequence = std::make_unique<SequenceData>();
    int runs = 0;
    ScriptedSheets sheets([&runs](PropertySheet& sheet) {
        ++runs;
        auto* page = pageOf<ArcPropertyPage>(sheet);
        page->basePair()->setText(QStringLiteral("2000"));
        // The new arc's length of 0 is refused first; the sheet stays open.
        sheet.accept();
        EXPECT_NE(sheet.result(), QDialog::Accepted);
        page->lengthField()->setText(QStringLiteral("300"));
        return true;
    });
    ObjectBase* added = addNewObject(document, ObjectKind::Arc, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Value is not in the range 1 to 5000.")});
    const auto* arc = static_cast<const ArcObject*>(added);
    EXPECT_EQ(arc->position, 2000);
    EXPECT_EQ(arc->length, 300);
    EXPECT_FALSE(arc->geometry.polygon.empty()) << "outlined by the layout";
    ASSERT_NE(document.lastRecord(), nullptr);
    EXPECT_TRUE(document.lastRecord()->markersMoved);
}

// A double click on the marker's drawn box selects it and opens its sheet; the commands then open
// the options and text sheets, while Add Marker opens none without a sequence.
TEST_F(MapEditingTest, MapViewOpensTheSheetsByDoubleClickAndCommands) {
    document.setMapStyle(MapStyle::Classic); // clicks inside the marker's drawn box
    MapView view(document);
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.resize(600, 500);
    view.show();
    document.setPageArea({-5760, -7560, 5760, 7560});
    ScriptedSheets sheets([](PropertySheet&) { return false; });
    const std::vector<Rect> boxes = view.drawing().boxesOf(*object(1));
    ASSERT_FALSE(boxes.empty());
    // The centre of the marker's first box is mapped to device coordinates for the click.
    const Point inside{(boxes[0].left + boxes[0].right) / 2, (boxes[0].top + boxes[0].bottom) / 2};
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.mapping().toDevice(inside));
    EXPECT_EQ(document.plasmid().firstSelected(), object(1));
    EXPECT_TRUE(view.handleCommand(kCmPlasmidOptions));
    EXPECT_TRUE(view.handleCommand(kCmAddText));
    EXPECT_TRUE(view.handleCommand(kCmAddMarker)) << "disabled without a sequence";
    EXPECT_EQ(sheets.titles,
              (QStringList{QStringLiteral("Edit Marker Object"), QStringLiteral("Plasmid Options"),
                           QStringLiteral("Edit Text Object")}));
}

// The global options sheet changes the current options and writes them to ORBICLE.CFG in the app
// folder, where they read back equal.
TEST_F(MapEditingTest, GlobalPropertiesAreSavedAndReadBack) {
    QTemporaryDir app;
    QTemporaryDir config;
    setGlobalOptionsFolders(app.path(), config.path() + QStringLiteral("/sub"));
    DocumentManager manager;
    ScriptedSheets sheets([](PropertySheet& sheet) {
        pageOf<GlobalOptionsPage>(sheet)->geometricArcs()->setChecked(false);
        // Page 2 is the Marker Font tab, per the tab order checked below.
        auto* markerFont = dynamic_cast<FontPage*>(sheet.page(2));
        markerFont->sizeEdit()->setText(QStringLiteral("14"));
        return true;
    });
    ASSERT_TRUE(runGlobalPropertiesCommand(nullptr, manager));
    EXPECT_EQ(sheets.tabs,
              (QStringList{QStringLiteral("Options"), QStringLiteral("Text Font"),
                           QStringLiteral("Marker Font"), QStringLiteral("Arc Font")}));
    EXPECT_FALSE(GlobalOptions::current().geometricArcs);
    EXPECT_EQ(GlobalOptions::current().markerFont.size, 140);

    GlobalOptions read;
    ASSERT_TRUE(
        readGlobalOptionsFile((app.path() + QStringLiteral("/ORBICLE.CFG")).toStdString(), read));
    EXPECT_EQ(read, GlobalOptions::current());
    EXPECT_TRUE(prompts.messages.isEmpty());
    // Resetting the folders stops later tests from writing into these temporary folders.
    setGlobalOptionsFolders(QString(), QString());
}

} // namespace
} // namespace orbicle
