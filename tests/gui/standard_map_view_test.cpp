// The map view in the standard style: it shows the layout made for its page, hit-tests what
// that layout drew, names the members of a group in its tool tip, and keeps a dragged text
// where it was put.
#include "core/map/standard/standard_drawing.h"
#include "core/model/arc_object.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/map_view.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Takes the integer midpoint on each axis, so left 100 and right 301 give x 200; tests aim clicks
// and tool tips there to land inside a label or text box.
Point middleOf(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

/// A 3000 bp plasmid with its title and size texts, one arc, a lone marker and a crowd of
/// site markers at one spot, shown in the standard style on an 8 x 10.5 inch page.
class StandardMapViewTest : public ::testing::Test {
  protected:
    // The tests read the arc at objectAt(2) and the lone marker at objectAt(3), so the order of
    // these additions after initBlank must not change.
    void SetUp() override {
        auto& plasmid = document.plasmid();
        plasmid.initBlank("pView", 3000, false);
        plasmid.addObject(std::make_unique<ArcObject>(StyleText("bla"), 200, 800, kArrowClockwise));
        plasmid.addObject(std::make_unique<MarkerObject>(StyleText("lone"), 2200));
        // Forty automatic markers at 1500 to 1539 crowd one spot; the tool tip test needs this
        // crowd to produce at least one group label.
        for (int i = 0; i < 40; ++i) {
            auto site =
                std::make_unique<MarkerObject>(StyleText("Site" + std::to_string(i)), 1500 + i);
            site->automatic = true;
            plasmid.addObject(std::move(site));
        }
        view = std::make_unique<MapView>(document);
        // The unique_ptr owns the view, so closing it must not delete it as well.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->resize(600, 500);
        view->show();
        // 11520 by 15120 units is 8 by 10.5 inches at 1440 units per inch, the scale the drag test
        // also uses.
        document.setPageArea({-5760, -7560, 5760, 7560});
    }

    const MapLayout& layout() const {
        // The reference dynamic_cast throws std::bad_cast when the drawing is not a
        // StandardDrawing, as after a switch to the classic style.
        return dynamic_cast<const StandardDrawing&>(view->drawing()).layout();
    }
    // Returns the first label whose object list holds the object, or nullptr when none does; a
    // group label lists several markers.
    const MapLabel* labelNaming(const ObjectBase* object) const {
        for (const MapLabel& label : layout().labels)
            for (const MarkerObject* named : label.objects)
                if (named == object)
                    return &label;
        return nullptr;
    }
    void click(Point p) {
        // Maps through the view's current mapping, so the click follows whatever zoom and scroll
        // the view has.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapping().toDevice(p));
    }

    PlasmidDocument document;
    std::unique_ptr<MapView> view;
};

TEST_F(StandardMapViewTest, ClicksSelectWhatTheLayoutDrew) {
    ASSERT_EQ(document.layout().style(), MapStyle::Standard);
    const ObjectBase* lone = document.plasmid().objectAt(3);
    const MapLabel* label = labelNaming(lone);
    ASSERT_NE(label, nullptr);
    // Clicking the middle of the label must leave exactly the marker it names selected.
    click(middleOf(label->box));
    EXPECT_EQ(document.plasmid().selectedObjects(),
              std::vector<ObjectBase*>{document.plasmid().objectAt(3)});

    // The arc is hit on its band, wherever its stored geometry says.
    const auto* arc = static_cast<const ArcObject*>(document.plasmid().objectAt(2));
    const MapBand* band = layout().bandOf(*arc);
    ASSERT_NE(band, nullptr);
    // The middle of the band's sweep and of its radii is the point surest to lie on it.
    const double middle = band->startAngle + band->sweep / 2;
    const double radius = (band->innerRadius + band->outerRadius) / 2.0;
    // The angle runs clockwise from the top: x adds radius times sine and y subtracts radius times
    // cosine, so angle 0 lands straight above the centre and pi/2 to its right.
    const Point onBand{layout().center.x + std::int32_t(radius * std::sin(middle)),
                       layout().center.y - std::int32_t(radius * std::cos(middle))};
    // Checks the hit test on its own before the click checks selection.
    EXPECT_EQ(view->objectAt(onBand), arc);
    click(onBand);
    EXPECT_TRUE(arc->selected);
}

TEST_F(StandardMapViewTest, AGroupNamesItsMembersInTheToolTip) {
    const auto groups = layout().groups();
    ASSERT_FALSE(groups.empty()) << "forty labels at one spot are grouped";
    const MapLabel* group = groups.front();
    const QString tip = view->toolTipAt(middleOf(group->box));
    // The tip has one line per name, so its line count equals the group's name count, and finding
    // the last name shows the list is not cut short.
    EXPECT_EQ(tip.split(QLatin1Char('\n')).size(), qsizetype(group->names.size()));
    EXPECT_TRUE(tip.contains(QString::fromStdString(group->names.back())));
    EXPECT_TRUE(
        view->toolTipAt(middleOf(labelNaming(document.plasmid().objectAt(3))->box)).isEmpty())
        << "a label of one name needs no tip";
}

TEST_F(StandardMapViewTest, ADraggedTitleStaysWhereItWasPut) {
    const MapText* title = nullptr;
    // Keeps the last text with the title role, or nullptr if there is none.
    for (const MapText& text : layout().texts)
        if (text.role == MapText::Role::Title)
            title = &text;
    ASSERT_NE(title, nullptr);
    const Rect before = title->box;
    const Point from = middleOf(before);
    // One inch right and half an inch down at 1440 units per inch.
    const Point to{from.x + 1440, from.y + 720};
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapping().toDevice(from));
    QTest::mouseMove(view->viewport(), view->mapping().toDevice(to));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapping().toDevice(to));
    const MapText* moved = nullptr;
    // Looked up again so the check reads the layout as it stands after the drag.
    for (const MapText& text : layout().texts)
        if (text.role == MapText::Role::Title)
            moved = &text;
    ASSERT_NE(moved, nullptr);
    // Where the mouse put it, to the rounding of one pixel at 96 dots per inch.
    EXPECT_NEAR(moved->box.left - before.left, 1440, 30);
    EXPECT_NEAR(moved->box.top - before.top, 720, 30);
    EXPECT_TRUE(document.isModified());
}

TEST_F(StandardMapViewTest, ClassicLayoutIsAViewMenuChoiceRemembered) {
    QTemporaryDir settings;
    // Points user settings at a temporary directory so the remembered choice is written there; the
    // directory goes away at the end of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    bool enabled = false;
    ASSERT_TRUE(view->commandState(kCmClassicLayout, enabled));
    EXPECT_TRUE(enabled);
    // Starts unchecked because the document begins in the standard style.
    EXPECT_FALSE(view->commandChecked(kCmClassicLayout));
    view->handleCommand(kCmClassicLayout);
    EXPECT_EQ(document.layout().style(), MapStyle::Classic);
    EXPECT_TRUE(view->commandChecked(kCmClassicLayout));
    // The drawing is no longer a StandardDrawing here, so layout() must not be called after this
    // point.
    EXPECT_EQ(dynamic_cast<const StandardDrawing*>(&view->drawing()), nullptr);
    EXPECT_EQ(QSettings(QStringLiteral("Orbicle"), QStringLiteral("orbicle")).value("map/layout"),
              QStringLiteral("classic"));
    // The classic map's crowd was arranged when the classic layout was chosen.
    const auto& objects = document.plasmid().objects();
    // Starts at 4, past the title and size texts, the arc and the lone marker, and compares each
    // site marker's bounds with the next one's, so neighbours must not overlap.
    for (std::size_t i = 4; i + 1 < objects.size(); ++i)
        EXPECT_FALSE(objects[i]->bounds.intersects(objects[i + 1]->bounds)) << i;
    // The same command switches back to the standard style.
    view->handleCommand(kCmClassicLayout);
    EXPECT_EQ(document.layout().style(), MapStyle::Standard);
    EXPECT_FALSE(document.isModified()) << "switching styles changes nothing stored";
}

TEST_F(StandardMapViewTest, ANewWindowShowsTheWholePageInItsMiddle) {
    MapView fresh(document);
    fresh.resize(700, 640); // room for the page at the smallest zoom
    fresh.show();
    EXPECT_LT(fresh.zoom(), 100);
    const MapViewMapping m = fresh.mapping();
    const Rect& page = fresh.pageRect();
    // Mapping the page's corners to pixels gives the rectangle the page fills on screen.
    const QRect shown(m.toDevice({page.left, page.top}), m.toDevice({page.right, page.bottom}));
    const QRect window = fresh.viewport()->rect();
    // One pixel of slack on each side absorbs rounding in the mapping.
    EXPECT_TRUE(window.adjusted(-1, -1, 1, 1).contains(shown)) << "the whole page";
    EXPECT_LE(std::abs(shown.center().x() - window.center().x()), 1) << "in the middle";
    EXPECT_LE(std::abs(shown.center().y() - window.center().y()), 1);
}

TEST_F(StandardMapViewTest, TheMapRefitsItsWindowUntilTheUserChoosesAZoom) {
    MapView fresh(document);
    fresh.resize(500, 450);
    fresh.show();
    // Lets the resize reach the view so it can refit before its zoom is read.
    QCoreApplication::processEvents();
    const int small = fresh.zoom();
    fresh.resize(800, 720);
    QCoreApplication::processEvents();
    const int larger = fresh.zoom();
    EXPECT_GT(larger, small) << "a grown window shows the page larger";
    fresh.resize(500, 450);
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh.zoom(), small) << "and smaller again when it shrinks";

    // The asker stands in for asking the user: it ignores the zoom passed to it and answers 250,
    // so kCmZoom sets that zoom.
    fresh.setZoomAsker([](int) { return 250; });
    fresh.handleCommand(kCmZoom);
    fresh.resize(800, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh.zoom(), 250) << "a zoom the user chose stays";
}

} // namespace
} // namespace orbicle
