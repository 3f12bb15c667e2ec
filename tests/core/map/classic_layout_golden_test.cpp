// Golden cases of the classic layout: each folder of tests/data/map_golden_classic holds a
// plasmid and what its classic map draws, call by call, after the layout stored it again.
#include "core/map/plasmid_layout.h"
#include "core/map/recording_canvas.h"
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

/// The classic map of the plasmid as the classic layout stores and draws it: every label placed
/// and clustered afresh, then the stored geometry drawn.
std::string drawnMap(PlasmidManager& plasmid, const PlasmidLayout& layout) {
    plasmid.layoutAllLabels();
    MapPageSpec page;
    page.area = {0, 0, 12960, 9720};
    const auto drawing = layout.arrange(plasmid, FixedTextMeasurer::instance(), page);
    RecordingCanvas canvas;
    drawing->draw(canvas);
    const Rect bounds = drawing->fitBounds();
    return canvas.transcript() + "fit " + std::to_string(bounds.left) + " " +
           std::to_string(bounds.top) + " " + std::to_string(bounds.right) + " " +
           std::to_string(bounds.bottom) + "\n";
}

TEST(ClassicLayoutGolden, EveryCaseDrawsWhatItsFolderExpects) {
    const fs::path root = fs::path(ORBICLE_TEST_DATA) / "map_golden_classic";
    const bool update = std::getenv("ORBICLE_UPDATE_GOLDEN") != nullptr;
    const auto classic = PlasmidLayout::create(MapStyle::Classic);
    int cases = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory())
            continue;
        ++cases;
        SCOPED_TRACE(entry.path().filename().string());
        PlasmidManager plasmid;
        plasmid.setObjectLayout(classic.get());
        const Result read = readPlasmidFile((entry.path() / "input.pls").string(), plasmid);
        ASSERT_TRUE(read) << read.description();
        const std::string drawn = drawnMap(plasmid, *classic);
        const fs::path expected = entry.path() / "expected.txt";
        if (update)
            std::ofstream(expected, std::ios::binary) << drawn;
        EXPECT_EQ(drawn, readText(expected));
    }
    EXPECT_EQ(cases, 3);
}

} // namespace
} // namespace orbicle
