#pragma once

#include <cstdint>

namespace orbicle {

class ArcObject;
struct MapFrame;

/// Computes an arc's outline polygon, bounding box, edge records and end caps for the map,
/// circular or linear. An arc too short for its arrowheads loses them for good: the arc's
/// `arrowheads` field is set to none.
void computeArcOutline(ArcObject& arc, const MapFrame& frame);

/// The length of an arrowhead in base pairs (fractional).
double arrowheadLength(const ArcObject& arc, const MapFrame& frame);

/// a * b / c rounded to the nearest integer, halves away from zero, with a 64-bit product.
std::int32_t mulDivRound(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace orbicle
