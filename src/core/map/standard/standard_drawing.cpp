#include "core/map/standard/standard_drawing.h"

#include "core/map/standard/map_layout_renderer.h"
#include "core/model/arc_object.h"

namespace orbicle {

void StandardDrawing::draw(Canvas& canvas) const {
    MapLayoutRenderer(canvas, measurer_).draw(layout_);
}

std::vector<std::string> StandardDrawing::groupNamesAt(Point point) const {
    const MapLabel* label = layout_.labelAt(point);
    if (label == nullptr || label->names.size() < 2)
        return {};
    return label->names;
}

Rect StandardDrawing::bandBoxOf(const ObjectBase& object) const {
    if (object.kind() != ObjectKind::Arc)
        return {};
    const MapBand* band = layout_.bandOf(static_cast<const ArcObject&>(object));
    return band != nullptr ? band->box : Rect{};
}

std::vector<MapGroup> StandardDrawing::groups() const {
    std::vector<MapGroup> found;
    for (const MapLabel* label : layout_.groups())
        found.push_back({label->text, label->font, label->names});
    return found;
}

} // namespace orbicle
