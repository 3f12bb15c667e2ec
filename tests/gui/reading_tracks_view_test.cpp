// View > Open Reading Frames and View > GC Content: each draws its track on the document's maps
// and leaves the plasmid as it was.
#include "core/import/genbank_reader.h"
#include "core/map/recording_canvas.h"
#include "core/map/standard/standard_drawing.h"
#include "core/model/sequence_data.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"
#include "gui/map/map_view.h"
#include "modal_dialog_driver.h"

#include <QInputDialog>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

class ReadingTracksViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto record = std::make_unique<SequenceData>();
        ASSERT_TRUE(readGenBank(*record, ORBICLE_TEST_DATA "/sequences/genbank/pUC19.gb"));
        document.plasmid().setSequence(std::move(record), false);
        document.notifyPlasmidChanged(false);
        view = std::make_unique<MapView>(document);
        // The unique_ptr owns the view, so closing it must not delete it as well.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->resize(600, 500);
        view->show();
        document.setPageArea({-5760, -7560, 5760, 7560});
    }

    const MapLayout& layout() const {
        // A reference dynamic_cast throws std::bad_cast if the view draws in another style, so the
        // test fails rather than reading a wrong layout.
        return dynamic_cast<const StandardDrawing&>(view->drawing()).layout();
    }
    /// The calls that drew the view's map.
    std::vector<CanvasCall> drawnCalls() const {
        RecordingCanvas canvas;
        view->drawing().draw(canvas);
        return canvas.calls();
    }
    /// How many shapes were filled with a colour.
    static std::size_t polygonsFilledWith(const std::vector<CanvasCall>& calls, ColorRef color) {
        // The brush state carries across calls. Each SetBrush starts or stops counting depending
        // on whether it is solid in the colour, and each later Polygon counts while it lasts. For
        // SetBrush(solid red), Polygon, Polygon, SetBrush(hatched red), Polygon, red counts 2.
        std::size_t count = 0;
        bool filling = false;
        for (const CanvasCall& call : calls) {
            if (call.op == CanvasCall::Op::SetBrush)
                filling = call.brush.kind == Brush::Kind::Solid && call.brush.color == color;
            else if (call.op == CanvasCall::Op::Polygon && filling)
                ++count;
        }
        return count;
    }
    bool toggle(int id) {
        // Returns whether the command was enabled before running it, and expects commandState to
        // report the command as handled.
        bool enabled = false;
        EXPECT_TRUE(view->commandState(id, enabled));
        view->handleCommand(id);
        return enabled;
    }

    PlasmidDocument document;
    std::unique_ptr<MapView> view;
};

TEST_F(ReadingTracksViewTest, OpenReadingFramesShowsBlaAndLacZAlphaWithTheirProteins) {
    EXPECT_TRUE(layout().orfs.empty());
    EXPECT_FALSE(view->commandChecked(kCmShowOrfs));
    EXPECT_TRUE(toggle(kCmShowOrfs));
    EXPECT_TRUE(view->commandChecked(kCmShowOrfs));
    EXPECT_FALSE(document.isModified()) << "a view option, not a change of the plasmid";

    const MapLayout& shown = layout();
    ASSERT_EQ(shown.orfs.size(), 3u);
    // Every frame is a line and a filled arrowhead in its strand's colour.
    const std::vector<CanvasCall> calls = drawnCalls();
    // Frames 0 and 2 are on the reverse strand, so two arrowheads take the reverse colour and the
    // remaining frame the forward one.
    EXPECT_EQ(polygonsFilledWith(calls, shown.reverseOrfPen.color), 2u);
    EXPECT_EQ(polygonsFilledWith(calls, shown.forwardOrfPen.color), 1u);
    // Hovers the midpoint of the frame's arc: angle 0 lies at center.y minus the radius, and
    // larger angles move toward +x.
    const auto tipOf = [&](const MapOrf& orf) {
        const double angle = orf.startAngle + orf.sweep / 2;
        const Point middle{shown.center.x + int(std::lround(orf.radius * std::sin(angle))),
                           shown.center.y - int(std::lround(orf.radius * std::cos(angle)))};
        return view->toolTipAt(middle).toStdString();
    };
    const std::string lacZAlpha = "ORF 146..469 (-1), 107 aa\nMTMITPSLHACRST";
    EXPECT_EQ(tipOf(shown.orfs[0]).substr(0, lacZAlpha.size()), lacZAlpha);
    const std::string blaStart = "ORF 1626..2486 (-1), 286 aa\nMSIQHFRVALIPF";
    const std::string bla = tipOf(shown.orfs[2]);
    EXPECT_EQ(bla.substr(0, blaStart.size()), blaStart);
    EXPECT_EQ(bla.substr(bla.size() - 10), "EIGASLIKHW");
    // Copies, prints and exports draw what the window shows.
    EXPECT_TRUE(drawOptionsOf(document).reading.orfs);

    toggle(kCmShowOrfs);
    EXPECT_TRUE(layout().orfs.empty());

    // The classic layout and linear maps draw no tracks: the commands are off there.
    bool enabled = true;
    // Enabled starts true, so a call that left it untouched would fail; the classic style and then
    // a linear plasmid are each checked to switch a command off.
    document.setMapStyle(MapStyle::Classic);
    EXPECT_TRUE(view->commandState(kCmShowOrfs, enabled));
    EXPECT_FALSE(enabled);
    document.setMapStyle(MapStyle::Standard);
    document.plasmid().linear = true;
    EXPECT_TRUE(view->commandState(kCmShowGcContent, enabled));
    EXPECT_FALSE(enabled);
}

TEST_F(ReadingTracksViewTest, GcContentDrawsThePlotAroundItsBaseline) {
    EXPECT_FALSE(view->commandChecked(kCmShowGcContent));
    EXPECT_TRUE(toggle(kCmShowGcContent));
    EXPECT_TRUE(view->commandChecked(kCmShowGcContent));
    const MapGcPlot& plot = layout().gcPlot;
    ASSERT_GT(plot.baseRadius, 0);
    const std::vector<CanvasCall> calls = drawnCalls();
    EXPECT_EQ(polygonsFilledWith(calls, plot.richerFill), 1u);
    EXPECT_EQ(polygonsFilledWith(calls, plot.poorerFill), 1u);
    EXPECT_EQ(drawOptionsOf(document).reading.gcWindow, ReadingTracks::kAutomaticGcWindow);
    EXPECT_FALSE(document.isModified());
    toggle(kCmShowGcContent);
    EXPECT_EQ(layout().gcPlot.baseRadius, 0);

    // GC Window... offers the window the length gives (a hundredth, at least 50) and shows
    // the plot with the one chosen.
    int offered = 0;
    // Runs when the GC Window input dialog opens: it records the value offered, picks 400 and
    // accepts.
    test::OnModalDialog<QInputDialog> choose([&offered](QInputDialog& dialog) {
        offered = dialog.intValue();
        dialog.setIntValue(400);
        dialog.accept();
    });
    toggle(kCmGcWindow);
    // Offering 50 means a hundredth of this plasmid's length does not exceed the floor. Choosing a
    // window also turns the plot back on.
    EXPECT_EQ(offered, 50);
    EXPECT_EQ(document.readingTracks().gcWindow, 400);
    EXPECT_TRUE(view->commandChecked(kCmShowGcContent));
    EXPECT_GT(layout().gcPlot.baseRadius, 0);
}

} // namespace
} // namespace orbicle
