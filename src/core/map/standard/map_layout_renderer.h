#pragma once

namespace orbicle {

class Canvas;
class MapLayout;
class TextMeasurer;

/// Draws a standard layout onto a canvas in map units: the backbone, the feature bands with
/// their names, the position ticks, the leaders and labels, then the plain texts. `measurer`
/// must be the one the layout was made with, so text runs land where the layout put them.
class MapLayoutRenderer {
  public:
    MapLayoutRenderer(Canvas& canvas, const TextMeasurer& measurer);

    void draw(const MapLayout& layout);

  private:
    void drawBackbone(const MapLayout& layout);
    void drawGcPlot(const MapLayout& layout);
    void drawOrfs(const MapLayout& layout);
    void drawBands(const MapLayout& layout);
    void drawTicks(const MapLayout& layout);
    void drawLabels(const MapLayout& layout);
    void drawTexts(const MapLayout& layout);

    Canvas& canvas_;
    const TextMeasurer& measurer_;
};

} // namespace orbicle
