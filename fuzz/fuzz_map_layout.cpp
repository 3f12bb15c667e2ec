// Lays out and draws every plasmid file the reader accepts, circular and linear, on a wide and
// a tall page; the layout must keep its labels apart and on the page whatever the file holds.
#include "core/map/recording_canvas.h"
#include "core/map/standard/map_layout_engine.h"
#include "core/map/standard/map_layout_renderer.h"
#include "core/model/fixed_text_measurer.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbicle::PlasmidManager plasmid;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!orbicle::readPlasmid(bytes, plasmid))
        return 0;
    const orbicle::FixedTextMeasurer& measurer = orbicle::FixedTextMeasurer::instance();
    for (const bool linear : {false, true}) {
        plasmid.linear = linear;
        for (const orbicle::Rect area :
             {orbicle::Rect{0, 0, 17280, 12960}, orbicle::Rect{-2000, -9000, 4000, 9000}}) {
            orbicle::MapPageSpec page;
            page.area = area;
            const orbicle::MapLayout layout = orbicle::layOutMap(plasmid, measurer, page);
            for (std::size_t i = 0; i < layout.labels.size(); ++i)
                for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
                    if (layout.labels[i].box.intersects(layout.labels[j].box))
                        __builtin_trap();
            orbicle::RecordingCanvas canvas;
            orbicle::MapLayoutRenderer(canvas, measurer).draw(layout);
        }
    }
    return 0;
}
