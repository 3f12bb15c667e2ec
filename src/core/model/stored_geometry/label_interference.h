#pragma once

namespace orbicle {

class MarkerObject;
struct MapFrame;

/// Whether the label areas of two objects overlap (strictly, on both axes).
bool labelAreasOverlap(const MarkerObject& a, const MarkerObject& b);

/// Whether two labels crowd each other and must be arranged together: both lie in the same
/// half of the map and they share a position, or (circular) a top edge, or (circular) their
/// vertical order contradicts their order around the plasmid, or their areas overlap.
bool labelsInterfere(const MarkerObject& a, const MarkerObject& b, const MapFrame& frame);

} // namespace orbicle
