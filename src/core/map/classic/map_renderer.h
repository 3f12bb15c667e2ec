#pragma once

namespace orbicle {

class ArcObject;
class Canvas;
class MarkerObject;
class ObjectBase;
class PlasmidManager;
class TextMeasurer;
class TextObject;
struct Pen;

/// Draws a laid-out plasmid, or single map objects, onto a canvas in map units. The same
/// drawing serves the window, images, vector files and the printer; only the canvas's mapping
/// to its device differs.
class MapRenderer {
  public:
    /// `measurer` must be the one the labels were measured with, so runs land where the
    /// layout expects them. `geometricArcs` outlines circular bands with true arcs; arcs that
    /// belong to no plasmid always are.
    MapRenderer(Canvas& canvas, const TextMeasurer& measurer, bool geometricArcs);

    /// The plasmid circle (or line) when it has a length, then the objects in list order with
    /// the arcs drawn first, or last when Precise Markers is on (so arcs cover marker ticks).
    void drawPlasmid(const PlasmidManager& plasmid);
    /// One object, by kind.
    void drawObject(const ObjectBase& object);

  private:
    void drawText(const TextObject& text);
    void drawMarker(const MarkerObject& marker);
    void drawArc(const ArcObject& arc);
    void drawLeader(const MarkerObject& marker, const Pen& pen);

    Canvas& canvas_;
    const TextMeasurer& measurer_;
    bool geometricArcs_;
};

} // namespace orbicle
