/*
 * Tests the property-page widgets and the option sheets built from them. The small controls (spin
 * edits, colour and fill lists) are driven directly. Each page is built over a model object,
 * edited through its controls and then applied or accepted, and the test reads the fields written
 * back. Several tests check conversions between stored integers and shown values. Others check
 * that untouched fields, and values a list cannot show, come back unchanged. Inside a sheet,
 * controls are found by an object name made from a numeric id.
 */
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "gui/controls/color_list.h"
#include "gui/controls/fill_list.h"
#include "gui/controls/font_page.h"
#include "gui/controls/list_spin_edit.h"
#include "gui/controls/number_edit.h"
#include "gui/controls/property_sheet.h"
#include "gui/controls/range_spin_edit.h"
#include "gui/controls/styled_text_edit.h"
#include "gui/map/arc_property_page.h"
#include "gui/map/arc_style_page.h"
#include "gui/map/dimensions_page.h"
#include "gui/map/plasmid_options_sheet.h"
#include "gui/map/text_property_page.h"
#include "recording_prompts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Searches every descendant of the page for a child of type T named by the id's decimal text, and
// gives nullptr if there is none. The same id recurs on several pages, so the page chosen decides
// which field is reached.
template <typename T> T* control(QWidget* page, int id) {
    return page->findChild<T*>(QString::number(id));
}

// A step of 0.1 gives one decimal, so three steps from 1.0 give 1.3. The test expects shownUnits
// to be 13 here and 190 for the whole-number edit below, which is the shown digits without the
// point. A hundred more steps stop at the 2.5 maximum.
TEST(Controls, RangeSpinEditShowsTheStepsDecimalsAndKeepsToItsRange) {
    RangeSpinEdit tenths(0.0, 2.5, 0.1, QStringLiteral(".1 pts"));
    EXPECT_EQ(tenths.decimals(), 1);
    tenths.setValue(1.0);
    tenths.spinBox()->stepBy(3);
    EXPECT_DOUBLE_EQ(tenths.value(), 1.3);
    EXPECT_EQ(tenths.shownUnits(), 13);
    EXPECT_FALSE(tenths.isUnchanged());
    tenths.spinBox()->stepBy(100);
    EXPECT_DOUBLE_EQ(tenths.value(), 2.5);
    EXPECT_EQ(tenths.unitLabel()->text(), QStringLiteral(".1 pts"));

    // A whole step of 10 gives no decimals, so one step down from 200 shows 190.
    RangeSpinEdit whole(100, 400, 10, QStringLiteral("% of width"));
    EXPECT_EQ(whole.decimals(), 0);
    whole.setValue(200);
    whole.spinBox()->stepBy(-1);
    EXPECT_EQ(whole.shownUnits(), 190);
}

// Stepping past the last text wraps round, so two steps over two texts return to index 0.
TEST(Controls, ListSpinEditCyclesThroughItsTexts) {
    ListSpinEdit spin({QStringLiteral("None"), QStringLiteral("Both")});
    EXPECT_EQ(spin.text(), QStringLiteral("None"));
    spin.stepBy(1);
    EXPECT_EQ(spin.index(), 1);
    EXPECT_EQ(spin.text(), QStringLiteral("Both"));
    spin.stepBy(1);
    EXPECT_EQ(spin.index(), 0);
}

// A colour the list lacks, such as (1, 2, 3), selects no row, yet color() still returns it until a
// row is chosen.
TEST(Controls, ColourAndFillListsShowNoSelectionForUnknownValuesAndKeepThem) {
    ColorList colors;
    ASSERT_EQ(colors.count(), 16);
    EXPECT_EQ(ColorList::basicColors()[3], makeColor(128, 128, 0));
    EXPECT_EQ(ColorList::basicColors()[8], makeColor(192, 192, 192));
    colors.setColor(makeColor(0, 128, 128));
    EXPECT_EQ(colors.currentIndex(), 6);
    colors.setColor(makeColor(1, 2, 3));
    EXPECT_EQ(colors.currentIndex(), -1);
    EXPECT_EQ(colors.color(), makeColor(1, 2, 3));
    colors.setCurrentIndex(15);
    EXPECT_EQ(colors.color(), kWhite);

    // Fills behave the same way: fill 9 has no row, shows -1 and is kept, while row 3 writes fill
    // 3.
    FillList fills;
    ASSERT_EQ(fills.count(), 7);
    fills.setFill(9);
    EXPECT_EQ(fills.currentIndex(), -1);
    EXPECT_EQ(fills.fill(), 9);
    fills.setCurrentIndex(3);
    EXPECT_EQ(fills.fill(), 3);
    EXPECT_EQ(FillList::patternBrush(0).style(), Qt::SolidPattern);
}

// Radii are stored at 1440 units per inch and shown in inches. The inner and outer fields show
// distances from the main radius, so 1728, 1440 and 2160 read 1.2, 0.2 and 0.3.
TEST(PlasmidOptionsPages, RadiusChangeKeepsTheInnerAndOuterDistances) {
    PlasmidOptions options;
    options.radius = 1728;
    options.innerRadius = 1440; // 0.2" inside
    options.outerRadius = 2160; // 0.3" outside
    DimensionsPage page(options);
    EXPECT_DOUBLE_EQ(page.radius()->value(), 1.2);
    EXPECT_DOUBLE_EQ(page.innerRadius()->value(), 0.2);
    EXPECT_DOUBLE_EQ(page.outerRadius()->value(), 0.3);
    // 4.1 inches is 5904 units exactly, though 4.1 x 1440 in binary falls just short of it.
    page.radius()->spinBox()->setValue(4.1);
    // The other radii are re-derived from the unchanged distances: 5904 - 288 = 5616 and 5904 +
    // 432 = 6336.
    page.apply();
    EXPECT_EQ(options.radius, 5904);
    EXPECT_EQ(options.innerRadius, 5904 - 288);
    EXPECT_EQ(options.outerRadius, 5904 + 432);
}

// These values do not survive a round trip through the shown fields. At twenty units per point, a
// line width of 21 is 1.05 pts, which falls between two 0.1 steps. Accepting with no edits must
// therefore write nothing back.
TEST(PlasmidOptionsPages, ConfirmingUntouchedFieldsKeepsStoredValues) {
    PlasmidOptions options;
    options.radius = 1730;
    options.innerRadius = 1500;
    options.outerRadius = 2001;
    options.plasmidLineWidth = 21;
    const PlasmidOptions before = options;
    PlasmidOptions edited = options;
    PropertySheet sheet(QStringLiteral("Plasmid Options"));
    addPlasmidOptionsPages(sheet, edited);
    sheet.accept();
    EXPECT_EQ(edited, before);
}

TEST(PlasmidOptionsPages, EveryPageWritesItsFields) {
    PlasmidOptions options;
    PropertySheet sheet(QStringLiteral("Plasmid Options"));
    addPlasmidOptionsPages(sheet, options);
    ASSERT_EQ(sheet.tabs()->count(), 4);
    EXPECT_EQ(sheet.tabs()->tabText(0), QStringLiteral("Dimensions"));
    EXPECT_EQ(sheet.tabs()->tabText(3), QStringLiteral("Arcs"));

    // The tabs run Dimensions, then drawing, markers and arcs, and ids 816 and 1103 appear on more
    // than one page, each tied to that page's own fields.
    QWidget* drawing = sheet.page(1);
    EXPECT_DOUBLE_EQ(control<RangeSpinEdit>(drawing, 816)->value(), 1.0);
    control<RangeSpinEdit>(drawing, 816)->spinBox()->setValue(0.0);
    control<ColorList>(drawing, 817)->setCurrentIndex(11);
    control<QCheckBox>(drawing, 1103)->setChecked(true);
    QWidget* markers = sheet.page(2);
    control<RangeSpinEdit>(markers, 816)->spinBox()->setValue(2.5);
    control<QCheckBox>(markers, 1103)->setChecked(true);
    QWidget* arcs = sheet.page(3);
    EXPECT_DOUBLE_EQ(control<RangeSpinEdit>(arcs, 816)->value(), 1.5);
    control<RangeSpinEdit>(arcs, 816)->spinBox()->setValue(0.7);
    control<ColorList>(arcs, 817)->setCurrentIndex(9);
    control<QCheckBox>(arcs, 1104)->setChecked(true);
    sheet.accept();

    // Line widths are stored in twentieths of a point: 2.5 pts gives 50, 0.7 pts gives 14 and 0.0
    // gives 0.
    EXPECT_EQ(options.plasmidLineWidth, 0) << "0.0 pts stores 0";
    EXPECT_EQ(options.backgroundColor, makeColor(255, 255, 0));
    EXPECT_TRUE(options.opaqueBackground);
    EXPECT_EQ(options.markerLineWidth, 50);
    EXPECT_TRUE(options.preciseMarkers);
    EXPECT_EQ(options.arcLineWidth, 14);
    EXPECT_EQ(options.arcOutlineColor, makeColor(255, 0, 0));
    EXPECT_TRUE(options.arcsOutside);
    EXPECT_TRUE(options.boxPrintout);
}

// Each case lists the stored alignment, the button it must check, the button then chosen and the
// value written. Left writes 0, right 2 and centered 6. An unknown stored 5 checks Centered and is
// rewritten as 6.
TEST(ObjectPages, TextPageMapsAlignmentButtons) {
    struct Case {
        std::uint16_t stored;
        int checked;
        int choose;
        std::uint16_t written;
    };
    const Case cases[] = {{kAlignLeft, TextPropertyPage::kLeft, TextPropertyPage::kRight, 2},
                          {kAlignRight, TextPropertyPage::kRight, TextPropertyPage::kCentered, 6},
                          {kAlignCenter, TextPropertyPage::kCentered, TextPropertyPage::kLeft, 0},
                          {5, TextPropertyPage::kCentered, TextPropertyPage::kCentered, 6}};
    for (const Case& c : cases) {
        TextObject text(StyleText("pUC"));
        text.alignment = c.stored;
        TextPropertyPage page(text);
        EXPECT_TRUE(page.button(c.checked)->isChecked()) << c.stored;
        page.button(c.choose)->setChecked(true);
        // Bold is toggled over the whole three-letter text, so after apply all three style bytes
        // must hold the same value.
        page.editor()->buffer().selectAll();
        page.editor()->toggleAttribute(StyleText::kBold);
        page.apply();
        EXPECT_EQ(text.alignment, c.written) << c.stored;
        EXPECT_EQ(text.text.styles, std::string(3, char(0x81)));
    }
}

// Members are built in declaration order, so prompts is installed before the plasmid exists and
// removed only after the plasmid is destroyed.
class MarkerPageTest : public ::testing::Test {
  protected:
    void SetUp() override { plasmid.initBlank("", 5000, false); }
    // Moves ownership into the plasmid and returns a raw pointer, usable while the plasmid keeps
    // the object.
    template <typename T> T* adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        plasmid.appendStored(std::move(object));
        return raw;
    }
    test::RecordingPrompts prompts;
    PlasmidManager plasmid;
};

// An automatic marker's base pair stays read-only until Override is checked, and unchecking
// restores 396 and keeps it automatic. An applied override writes 1200 and clears automatic. After
// that, the page enables the base pair directly and disables Override.
TEST_F(MarkerPageTest, SiteMarkerKeepsItsBasePairUnlessOverridden) {
    auto* marker = adopt(std::make_unique<MarkerObject>(StyleText("EcoRI"), 396));
    marker->automatic = true;
    {
        MarkerPropertyPage page(*marker);
        EXPECT_FALSE(page.basePair()->isEnabled());
        EXPECT_TRUE(page.overrideBox()->isEnabled());
        page.overrideBox()->setChecked(true);
        EXPECT_TRUE(page.basePair()->isEnabled());
        page.basePair()->setText(QStringLiteral("1200"));
        page.overrideBox()->setChecked(false);
        EXPECT_EQ(page.basePair()->text(), QStringLiteral("396")) << "unchecking puts it back";
        EXPECT_FALSE(page.basePair()->isEnabled());
        page.apply();
        EXPECT_EQ(marker->position, 396);
        EXPECT_TRUE(marker->automatic);
    }
    {
        MarkerPropertyPage page(*marker);
        page.overrideBox()->setChecked(true);
        page.basePair()->setText(QStringLiteral("1200"));
        ASSERT_TRUE(page.validate());
        page.apply();
        EXPECT_EQ(marker->position, 1200);
        EXPECT_FALSE(marker->automatic) << "no longer merges with site markers";
    }
    {
        MarkerPropertyPage page(*marker);
        EXPECT_TRUE(page.basePair()->isEnabled());
        EXPECT_FALSE(page.overrideBox()->isEnabled());
    }
}

// With 5000 bp, a base pair must lie in 0 to 4999 and a length in 1 to 5000. Each refused case
// shows exactly one message and leaves the sheet unaccepted. Non-numeric text gets the base-pair
// range message.
TEST_F(MarkerPageTest, BasePairAndLengthRangesRefuseAndKeepTheSheetOpen) {
    auto* arc = adopt(std::make_unique<ArcObject>(StyleText("bla"), 10, 100));
    struct Case {
        const char* position;
        const char* length;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"0", "5000", true, nullptr},
        {"4999", "1", true, nullptr},
        {"0", "0", false, "Value is not in the range 1 to 5000."},
        {"0", "5001", false, "Value is not in the range 1 to 5000."},
        {"5000", "10", false, "Value is not in the range 0 to 4999."},
        {"x", "10", false, "Value is not in the range 0 to 4999."},
    };
    for (const Case& c : cases) {
        prompts.messages.clear();
        PropertySheet sheet(QStringLiteral("Edit Arc Object"));
        auto* page = new ArcPropertyPage(*arc);
        sheet.addPage(page);
        page->basePair()->setText(QString::fromLatin1(c.position));
        page->lengthField()->setText(QString::fromLatin1(c.length));
        sheet.accept();
        EXPECT_EQ(sheet.result() == QDialog::Accepted, c.accepted) << c.position << " " << c.length;
        if (c.accepted) {
            EXPECT_EQ(arc->length, QByteArray(c.length).toInt());
            EXPECT_TRUE(prompts.messages.isEmpty());
        } else {
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_EQ(prompts.messages.front(), QString::fromLatin1(c.message));
        }
    }
}

// A marker held by no plasmid has no length to bound its base pair.
TEST_F(MarkerPageTest, WithoutPlasmidTheBasePairBoundIsTheLargest) {
    MarkerObject marker(StyleText("m"), 5);
    MarkerPropertyPage page(marker);
    EXPECT_EQ(page.basePair()->maximum(), 2147483645L);
}

// Widths are shown in hundredths of an inch at 14.4 units each, so 150 units is 10.4, shown as 10.
// Applying untouched keeps 150 rather than writing 10 x 14.4 = 144. A shown 25 becomes 25 x 14.4 =
// 360, while the arrowhead width is written as set.
TEST(ObjectPages, ArcStylePageConvertsWidthsAndKeepsUnknownFill) {
    ArcObject arc(StyleText("bla"), 10, 100, kArrowClockwise);
    arc.fill = 12;
    arc.width = 150; // 10.4 hundredths: not a whole step
    ArcStylePage page(arc);
    EXPECT_EQ(page.arrowheads()->text(), QStringLiteral("Clockwise (5'-3')"));
    EXPECT_DOUBLE_EQ(page.width()->value(), 10);
    EXPECT_EQ(page.fill()->currentIndex(), -1);
    page.apply();
    EXPECT_EQ(arc.width, 150) << "untouched width kept";
    EXPECT_EQ(arc.fill, 12);

    page.width()->spinBox()->setValue(25);
    page.arrowheadWidth()->spinBox()->setValue(250);
    page.arrowheads()->setIndex(3);
    page.fill()->setCurrentIndex(4);
    page.color()->setCurrentIndex(12);
    page.apply();
    EXPECT_EQ(arc.width, 360);
    EXPECT_EQ(arc.arrowheadWidth, 250);
    EXPECT_EQ(arc.arrowheads, kArrowBoth);
    EXPECT_EQ(arc.fill, 4);
    EXPECT_EQ(arc.color, makeColor(0, 0, 255));
}

// Size is stored in tenths of a point, so 9.5 becomes 95. The weight and underline, which the page
// leaves alone, must survive apply.
TEST(ObjectPages, FontPageWritesFaceSizeAndColourOnly) {
    FontDescr font;
    font.weight = 700;
    font.effects = FontDescr::kUnderline;
    FontPage page(QStringLiteral("Font"), font);
    EXPECT_EQ(page.sizeEdit()->text(), QStringLiteral("12"));
    EXPECT_EQ(page.sizeList()->count(), 15);
    page.faceEdit()->setText(QStringLiteral("Courier New"));
    page.sizeEdit()->setText(QStringLiteral("9.5"));
    page.colorList()->setCurrentIndex(1);
    page.apply();
    EXPECT_EQ(font.faceName, "Courier New");
    EXPECT_EQ(font.size, 95);
    EXPECT_EQ(font.color, makeColor(128, 0, 0));
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.effects, FontDescr::kUnderline);
}

} // namespace
} // namespace orbicle
