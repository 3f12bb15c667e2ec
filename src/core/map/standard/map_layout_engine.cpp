#include "core/map/standard/map_layout_engine.h"

#include "core/map/standard/circular_map_layout.h"
#include "core/map/standard/linear_map_layout.h"
#include "core/map/standard/map_layout_context.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>

namespace orbicle {

namespace {

/// Without a sequence there is no backbone: the texts keep their stored places, scaled as a
/// backbone of half the page would scale them.
MapLayout textsOnly(MapLayoutContext& context) {
    const Rect& usable = context.usable;
    const Point center{(usable.left + usable.right) / 2, (usable.top + usable.bottom) / 2};
    MapLayout layout = context.startLayout(center, std::min(usable.width(), usable.height()) / 4);
    layout.radius = 0;
    MapTextObjects& texts = context.texts;
    if (texts.size != nullptr)
        texts.others.insert(texts.others.begin(), texts.size);
    if (texts.title != nullptr)
        texts.others.insert(texts.others.begin(), texts.title);
    texts.title = texts.size = nullptr;
    context.placeFreeTexts(layout);
    return layout;
}

} // namespace

MapLayout layOutMap(const PlasmidManager& plasmid, const TextMeasurer& measurer,
                    const MapPageSpec& page) {
    MapLayoutContext context(plasmid, measurer, page);
    if (plasmid.length <= 0)
        return textsOnly(context);
    if (plasmid.linear)
        return LinearMapLayout(context).layOut();
    return CircularMapLayout(context).layOut();
}

} // namespace orbicle
