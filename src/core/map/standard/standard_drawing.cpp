/*
 * Presents one computed MapLayout as a MapDrawing. Drawing is passed to MapLayoutRenderer with the
 * same measurer the layout was made with. Hit tests, bounds and groups are answered from the
 * layout, and ORF tips are written from the layout's frames.
 */
#include "core/map/standard/standard_drawing.h"

#include "core/map/standard/map_layout_renderer.h"
#include "core/model/arc_object.h"

namespace orbicle {

namespace {

/// Letters of a protein per line of a tip.
constexpr std::size_t kProteinLine = 60;

} // namespace

std::string describeOrf(const OpenReadingFrame& orf) {
    // Positions are stored from 0 and shown from 1, widened to 64 bits before adding. Example:
    // first 1625, last 2485 gives "ORF 1626..2486".
    std::string text = "ORF " + std::to_string(std::int64_t(orf.first) + 1) + ".." +
                       std::to_string(std::int64_t(orf.last) + 1) +
                       (orf.strand == Strand::Forward ? " (+1), " : " (-1), ") +
                       std::to_string(orf.protein.size()) + " aa";
    // The protein follows in lines of 60 letters, each starting on a new line. A 130-letter
    // protein gives lines of 60, 60 and 10.
    for (std::size_t at = 0; at < orf.protein.size(); at += kProteinLine)
        text += "\n" + orf.protein.substr(at, kProteinLine);
    return text;
}

void StandardDrawing::draw(Canvas& canvas) const {
    MapLayoutRenderer(canvas, measurer_).draw(layout_);
}

std::vector<std::string> StandardDrawing::groupNamesAt(Point point) const {
    const MapLabel* label = layout_.labelAt(point);
    // Only a grouped label, with two or more names, has names to list. A single label or a miss
    // gives an empty list.
    if (label == nullptr || label->names.size() < 2)
        return {};
    return label->names;
}

std::string StandardDrawing::orfTipAt(Point point) const {
    const MapOrf* orf = layout_.orfAt(point);
    // The frame index is checked against the layout's frames, so an index out of range gives no
    // tip rather than a bad read.
    if (orf == nullptr || orf->frame >= layout_.frames.size())
        return {};
    return describeOrf(layout_.frames[orf->frame]);
}

Rect StandardDrawing::bandBoxOf(const ObjectBase& object) const {
    // Only arcs have bands, and the kind check is what makes the static_cast below valid.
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
