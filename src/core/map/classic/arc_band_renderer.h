#pragma once

#include "core/model/geometry_types.h"

namespace orbicle {

class ArcObject;
class Canvas;
struct Brush;

/// How an arc's band is outlined.
struct ArcBandStyle {
    ColorRef outlineColor = kBlack;
    /// Outline circular bands with true circular arcs rather than the polygon's chords.
    bool geometricArcs = true;
};

/// The brush of an arc's fill index: 0 solid in the arc colour, 1..6 black hatch lines over the
/// arc colour. An index outside 0..6 (a damaged file) fills solid.
Brush arcFillBrush(const ArcObject& arc);

/// Draws the band of an arc from the outline its last layout computed. Nothing is drawn while
/// the arc has no outline.
void drawArcBand(Canvas& canvas, const ArcObject& arc, const ArcBandStyle& style);

} // namespace orbicle
