#pragma once

#include "core/model/geometry_types.h"

#include <cstdint>

namespace orbicle {

class MarkerObject;
class ObjectBase;
struct MapFrame;

/// The position a marker or arc is ordered and clustered by: a marker's base pair, an
/// arc's middle (brought back onto the plasmid when the arc runs past the origin).
std::int64_t layoutPosition(const MarkerObject& object, const MapFrame& frame);

/// Places a marker's or arc's leader line and label box where they go before any crowding
/// is resolved. The label box keeps its width and height.
void placeLabel(MarkerObject& object, const MapFrame& frame);

/// The label area used to test labels against each other: the label box joined with the
/// rectangle spanned by the elbow and label points.
Rect labelArea(const MarkerObject& object);

/// What must be repainted when an object's geometry changes: its label box, its leader
/// line grown by 5 units and, for an arc, its band grown by 10 units.
Rect repaintAreaOf(const ObjectBase& object);

} // namespace orbicle
