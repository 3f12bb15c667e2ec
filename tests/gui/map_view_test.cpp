/*
 * Exercises the map view and its zoom dialog through real mouse events and commands on a shown
 * widget, then checks the document's selection, object bounds and modified flag. The fixture
 * stores four objects with fixed boxes, and the tests click inside those boxes. Device positions
 * come from the view's own mapping, so every click lands in the same map spot at any zoom. A menu
 * presenter replaces the context menu: it records the menu's entry texts and never shows the menu.
 * Clipboard data is built from the document alone.
 */
#include "core/model/arc_object.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/map_clipboard.h"
#include "gui/map/map_view.h"
#include "gui/map/zoom_dialog.h"
#include "recording_prompts.h"

#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// A shown map view on a document with a title text, a size text, a marker and an arc whose
/// boxes are placed by hand (no layout), with the page rectangle of an unknown printer; the
/// classic style draws and hit-tests those stored boxes.
class MapViewTest : public ::testing::Test {
  protected:
    // Classic style is set before any view exists, so the view is created already drawing and
    // hit-testing the stored boxes.
    void SetUp() override {
        document.setMapStyle(MapStyle::Classic);
        auto& plasmid = document.plasmid();
        plasmid.initBlank("", 5000, false);
        // Clearing after initBlank leaves only the four objects appended below, so objectAt(0..3)
        // is title, size text, marker and arc in that order.
        plasmid.clear();
        // Click targets: (-900,-900) lies in the title, (-900,900) in the size text, (600,600) in
        // the marker, (600,-600) in the arc, and (0,0) in none of them.
        plasmid.appendStored(text({-1000, -1000, -400, -800}, "pTitle"));
        plasmid.appendStored(text({-1000, 800, -400, 1000}, "5000 bp"));
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), 1200);
        marker->bounds = {500, 500, 900, 700};
        plasmid.appendStored(std::move(marker));
        // The arc starts at base 3000 and spans 800 bases, which the right-click test expects to
        // see as 3000-3799 in the menu.
        auto arc = std::make_unique<ArcObject>(StyleText("bla"), 3000, 800);
        arc->bounds = {500, -700, 900, -500};
        plasmid.appendStored(std::move(arc));

        view = new MapView(document);
        // Delete-on-close is switched off so that TearDown's delete remains the only place the
        // view is destroyed.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->resize(600, 500);
        view->show();
        // 11520 by 15120 map units is 8 by 10.5 inches at 1440 units an inch.
        document.setPageArea({-5760, -7560, 5760, 7560});
        // Each menu entry's text is recorded, and separators are recorded as "-", so tests can
        // compare the whole menu layout.
        view->setMenuPresenter([this](QMenu& menu, QPoint) {
            menuTexts.clear();
            for (QAction* action : menu.actions())
                menuTexts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return 0;
        });
    }
    void TearDown() override { delete view; }

    static std::unique_ptr<TextObject> text(Rect bounds, const char* label) {
        auto object = std::make_unique<TextObject>(StyleText(label));
        object->bounds = bounds;
        return object;
    }

    // Converts a map point to a viewport pixel with the view's current mapping, so clicks follow
    // the zoom and scroll position.
    QPoint at(Point mapPoint) const { return view->mapping().toDevice(mapPoint); }
    void click(Point p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(view->viewport(), button, modifiers, at(p));
    }
    std::vector<ObjectBase*> selected() const { return document.plasmid().selectedObjects(); }
    ObjectBase* object(std::size_t i) const { return document.plasmid().objectAt(i); }

    test::RecordingPrompts prompts;
    PlasmidDocument document;
    MapView* view = nullptr;
    QStringList menuTexts;
};

TEST_F(MapViewTest, MappingRoundTripsAndFollowsZoom) {
    for (int zoom : {100, 150, 400}) {
        view->setZoom(zoom);
        for (Point p : {Point{0, 0}, Point{-1000, 800}, Point{2000, -3000}}) {
            const Point back = view->mapping().toMap(at(p));
            // The tolerance is one device pixel in map units plus one for rounding:
            // 1440*100/(96*100)+1 = 16 at 100 %, 11 at 150 % and 4 at 400 %, where integer
            // division turns 3.75 into 3.
            EXPECT_NEAR(back.x, p.x, 1440 * 100 / (96 * zoom) + 1) << zoom;
            EXPECT_NEAR(back.y, p.y, 1440 * 100 / (96 * zoom) + 1) << zoom;
        }
    }
    // The page is 8 x 10.5 inches: 32 x 42 quarter-inch scroll units in all.
    view->setZoom(100);
    const auto* h = view->horizontalScrollBar();
    // A quarter inch is 360 units, so the 11520-unit width gives 32 steps; the scroll range plus
    // one page step must cover all of them.
    EXPECT_EQ(h->maximum() + h->pageStep(), 32);
}

TEST_F(MapViewTest, ClickSelectionRules) {
    click({-900, -900});
    EXPECT_EQ(selected(), std::vector<ObjectBase*>{object(0)});
    click({-900, 900}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<ObjectBase*>{object(0), object(1)}));
    // Shift on empty space adds nothing and removes nothing, so the two selected texts stay
    // selected.
    click({0, 0}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selected().size(), 2u) << "shift-click on empty space keeps the selection";
    // Control extends the selection like Shift does, adding the marker as the third object.
    click({600, 600}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(selected().size(), 3u);
    click({0, 0});
    EXPECT_TRUE(selected().empty()) << "a plain click on empty space clears it";
}

TEST_F(MapViewTest, RightClickSelectsUnlessUnderMouseIsSelected) {
    click({-900, -900});
    click({600, 600}, Qt::LeftButton, Qt::ShiftModifier);
    // The marker is already selected, so the right-click keeps both objects, and the menu shows
    // only the entries that apply to a group.
    click({600, 600}, Qt::RightButton);
    EXPECT_EQ(selected().size(), 2u) << "right-click on one of several keeps the group";
    EXPECT_EQ(menuTexts, (QStringList{"&Edit Font", "-", "Add &Text", "Add &Marker", "Add &Arc",
                                      "-", "&Zoom..."}));

    // The size text is not selected, so the right-click first makes it the only selection; the
    // menu then starts with text-specific entries.
    click({-900, 900}, Qt::RightButton);
    EXPECT_EQ(selected(), std::vector<ObjectBase*>{object(1)});
    EXPECT_EQ(menuTexts.mid(0, 3), (QStringList{"&Edit Text", "&Delete Text", "-"}));

    click({600, 600}, Qt::RightButton);
    EXPECT_EQ(menuTexts.mid(0, 4),
              (QStringList{"Marker - BP: 1200", "-", "&Edit Marker", "&Delete Marker"}));
    click({600, -600}, Qt::RightButton);
    // The end base is start plus length minus one: 3000 + 800 - 1 = 3799.
    EXPECT_EQ(menuTexts.mid(0, 4),
              (QStringList{"Arc - BP: 3000-3799", "-", "&Edit Arc", "&Delete Arc"}));

    // Right-clicking empty space clears the selection and leaves only the add and zoom entries in
    // the menu.
    click({0, 0}, Qt::RightButton);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(menuTexts, (QStringList{"Add &Text", "Add &Marker", "Add &Arc", "-", "&Zoom..."}));
}

TEST_F(MapViewTest, DraggingMovesOnlyPlainTextsReleasedInsideThePageElsewhere) {
    const auto drag = [this](Point from, Point to, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, modifiers, at(from));
        // The drag passes through the midpoint before reaching the target, so the view sees motion
        // between the press and the release.
        QTest::mouseMove(view->viewport(), at({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        QTest::mouseMove(view->viewport(), at(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, modifiers, at(to));
    };
    const Rect title = object(0)->bounds;

    drag({-900, -900}, {-900, -900}, Qt::NoModifier);
    EXPECT_EQ(object(0)->bounds, title) << "released where it started";
    EXPECT_FALSE(document.isModified());

    // The release point has y = 9000, beyond the page's 7560 edge, so the text snaps back to its
    // box.
    drag({-900, -900}, {-900, 9000}, Qt::NoModifier);
    EXPECT_EQ(object(0)->bounds, title) << "released outside the page";

    const Rect marker = object(2)->bounds;
    drag({600, 600}, {1600, 1600}, Qt::NoModifier);
    EXPECT_EQ(object(2)->bounds, marker) << "markers do not move";

    // Shift-pressing the size text adds it to the selected title; both move together.
    click({-900, -900});
    const Rect size = object(1)->bounds;
    // The expected offset is taken from round-tripped device points, so it matches the
    // pixel-quantised distance the view actually moves.
    const Point from = view->mapping().toMap(at({-900, 900}));
    const Point to = view->mapping().toMap(at({-300, 1500}));
    drag({-900, 900}, {-300, 1500}, Qt::ShiftModifier);
    EXPECT_EQ(selected().size(), 2u);
    // Once the button is released, the view must no longer report an active drag.
    EXPECT_FALSE(view->isDragging());
    const std::int32_t dx = to.x - from.x;
    const std::int32_t dy = to.y - from.y;
    EXPECT_EQ(object(0)->bounds, title.offset(dx, dy)) << "both selected texts move";
    EXPECT_EQ(object(1)->bounds, size.offset(dx, dy));
    EXPECT_TRUE(document.isModified());
}

TEST_F(MapViewTest, DeleteItemRemovesTheSelection) {
    bool enabled = true;
    // commandState returns true when the view handles the command id, and it reports whether the
    // command is enabled through the out parameter.
    ASSERT_TRUE(view->commandState(kCmDeleteItem, enabled));
    EXPECT_FALSE(enabled) << "nothing selected";
    click({600, 600});
    // The marker and the arc are selected, so deleting them must leave exactly the two texts, in
    // their original order.
    click({600, -600}, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(view->commandState(kCmDeleteItem, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(view->handleCommand(kCmDeleteItem));
    ASSERT_EQ(document.plasmid().objectCount(), 2u);
    EXPECT_EQ(object(0)->kind(), ObjectKind::Text);
    EXPECT_EQ(object(1)->kind(), ObjectKind::Text);
    EXPECT_TRUE(document.isModified());
}

TEST_F(MapViewTest, EditingCommandsFollowSelectionAndSequence) {
    // Nothing selected, no sequence: only Add Text and Plasmid Options.
    for (auto [id, expected] : {std::pair{kCmEditItem, false}, std::pair{kCmAddText, true},
                                std::pair{kCmAddMarker, false}, std::pair{kCmAddArc, false},
                                std::pair{kCmPlasmidOptions, true}}) {
        // The flag starts at the opposite of the expected value, so the test fails if commandState
        // never writes it.
        bool enabled = !expected;
        ASSERT_TRUE(view->commandState(id, enabled)) << id;
        EXPECT_EQ(enabled, expected) << id;
    }
    click({600, 600});
    bool enabled = false;
    ASSERT_TRUE(view->commandState(kCmEditItem, enabled));
    EXPECT_TRUE(enabled);
}

TEST_F(MapViewTest, NotificationsSuspendAndResumePainting) {
    MapView second(document);
    // Only the named receiver suspends its painting; the fixture's own view keeps drawing.
    document.beginDeferredUpdates(&second);
    EXPECT_FALSE(view->isSuspended()) << "only the receiver hears";
    EXPECT_TRUE(second.isSuspended());
    document.endDeferredUpdates();
    EXPECT_FALSE(second.isSuspended());

    // A page-area change reaches every attached view, both the one still drawing and the one that
    // was suspended.
    document.setPageArea({-2880, -2880, 2880, 2880});
    EXPECT_EQ(view->pageRect(), (Rect{-2880, -2880, 2880, 2880}));
    EXPECT_EQ(second.pageRect(), (Rect{-2880, -2880, 2880, 2880}));
}

TEST_F(MapViewTest, ZoomCommandUsesTheDialogsChoice) {
    // The asker returns 0 for any zoom other than 100. The second call sees 250, gets 0 back, and
    // the test treats that as a cancel.
    view->setZoomAsker([](int current) { return current == 100 ? 250 : 0; });
    view->handleCommand(kCmZoom);
    EXPECT_EQ(view->zoom(), 250);
    view->handleCommand(kCmZoom);
    EXPECT_EQ(view->zoom(), 250) << "cancel keeps the zoom";
}

TEST(ZoomDialogTest, PresetsAndCustomValue) {
    struct Case {
        int current;
        int checked;
        bool fieldEnabled;
    };
    // Only 100, 250 and 400 pick a preset here. The values 170 and 500 select the custom button
    // and enable its field, even though 500 is the field's upper limit.
    for (const Case& c :
         {Case{100, ZoomDialog::kPreset100, false}, Case{250, ZoomDialog::kPreset250, false},
          Case{400, ZoomDialog::kPreset400, false}, Case{170, ZoomDialog::kCustom, true},
          Case{500, ZoomDialog::kCustom, true}}) {
        SCOPED_TRACE(c.current);
        ZoomDialog dialog(c.current);
        EXPECT_TRUE(dialog.button(c.checked)->isChecked());
        EXPECT_EQ(dialog.customField()->isEnabled(), c.fieldEnabled);
        EXPECT_EQ(dialog.zoom(), c.current);
    }

    ZoomDialog dialog(150);
    EXPECT_EQ(dialog.windowTitle(), "Change Display Zoom");
    EXPECT_EQ(dialog.button(ZoomDialog::kPreset300)->text(), "300%");
    dialog.button(ZoomDialog::kPreset300)->setChecked(true);
    EXPECT_EQ(dialog.zoom(), 300);
    dialog.button(ZoomDialog::kCustom)->setChecked(true);
    EXPECT_TRUE(dialog.customField()->isEnabled());
    // 30 lies below the field's minimum, so the spin box clamps it to 50 before the dialog reads
    // it.
    dialog.customField()->setValue(30);
    EXPECT_EQ(dialog.zoom(), 50) << "the field keeps to 50..500";
    dialog.customField()->setValue(330);
    EXPECT_EQ(dialog.zoom(), 330);
    EXPECT_EQ(dialog.customField()->singleStep(), 10);
    dialog.button(ZoomDialog::kPreset100)->setChecked(true);
    EXPECT_FALSE(dialog.customField()->isEnabled());
}

TEST_F(MapViewTest, CopyPutsSvgAndBitmapOnTheClipboard) {
    const auto data = makeMapMimeData(document);
    ASSERT_TRUE(data->hasFormat("image/svg+xml"));
    QSvgRenderer svg(data->data("image/svg+xml"));
    EXPECT_TRUE(svg.isValid());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // The bitmap is always 640 by 480. Its top-left pixel is white background, and the scan below
    // needs at least one non-white pixel to prove something was drawn.
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
    // Selection marks never reach the clipboard: a selected and an unselected map copy alike.
    click({-900, -900});
    // The copy made after selecting the title must equal the earlier copy pixel for pixel.
    EXPECT_EQ(qvariant_cast<QImage>(makeMapMimeData(document)->imageData()), image);
}

} // namespace
} // namespace orbicle
