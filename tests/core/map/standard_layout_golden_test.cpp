// Golden cases of the standard layout: each folder of tests/data/map_golden holds a plasmid
// and what its map draws, call by call.
#include "core/map/plasmid_layout.h"
#include "core/map/recording_canvas.h"
#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/map_layout_renderer.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orbicle {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What the standard map of the plasmid draws on a 9 x 6.75 inch page.
std::string drawnMap(const PlasmidManager& plasmid) {
    MapPageSpec page;
    page.area = {0, 0, 12960, 9720};
    const MapLayout layout = layOutMap(plasmid, FixedTextMeasurer::instance(), page);
    RecordingCanvas canvas;
    MapLayoutRenderer(canvas, FixedTextMeasurer::instance()).draw(layout);
    return canvas.transcript();
}

TEST(StandardLayoutGolden, EveryCaseDrawsWhatItsFolderExpects) {
    const fs::path root = fs::path(ORBICLE_TEST_DATA) / "map_golden";
    const bool update = std::getenv("ORBICLE_UPDATE_GOLDEN") != nullptr;
    int cases = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory())
            continue;
        ++cases;
        SCOPED_TRACE(entry.path().filename().string());
        PlasmidManager plasmid;
        const Result read = readPlasmidFile((entry.path() / "input.pls").string(), plasmid);
        ASSERT_TRUE(read) << read.description();
        const std::string drawn = drawnMap(plasmid);
        const fs::path expected = entry.path() / "expected.txt";
        if (update)
            std::ofstream(expected, std::ios::binary) << drawn;
        EXPECT_EQ(drawn, readText(expected));
    }
    EXPECT_EQ(cases, 3);
}

// The standard map arranges its labels for the page it draws, so the label geometry a plasmid
// stores (clustered or not) changes nothing it draws.
TEST(StandardLayoutGolden, DrawsTheSameWhateverLabelGeometryIsStored) {
    const fs::path input = fs::path(ORBICLE_TEST_DATA) / "map_golden" / "mcs-crowd" / "input.pls";
    PlasmidManager plasmid;
    ASSERT_TRUE(readPlasmidFile(input.string(), plasmid));
    const std::string unclustered = writePlasmid(plasmid);
    const std::string drawn = drawnMap(plasmid);

    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    plasmid.setObjectLayout(classic.get());
    plasmid.layoutAllLabels();
    ASSERT_NE(writePlasmid(plasmid), unclustered);
    EXPECT_EQ(drawnMap(plasmid), drawn);
}

} // namespace
} // namespace orbicle
