#pragma once

#include "core/map/canvas.h"
#include "render/qt_color.h"

class QPainter;
class QPainterPath;

namespace orbicle {

/// A map canvas on a QPainter. The painter's world transform maps map units to its device
/// (see device_mapping.h); the canvas saves nothing of the painter's state on its own.
/// Lines are never thinner than one device pixel, and hatches are drawn as one-pixel lines on
/// a fixed device grid whatever the zoom, as a screen's hatched brushes are.
class QtPainterCanvas final : public Canvas {
  public:
    explicit QtPainterCanvas(QPainter& painter);

    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setBackgroundColor(ColorRef color) override;
    void setWindingFill(bool winding) override;
    void fillRect(const Rect& rect, ColorRef color) override;
    void drawPolyline(const std::vector<Point>& points) override;
    void drawLines(const std::vector<std::array<Point, 2>>& lines) override;
    void drawPolygon(const std::vector<Point>& points) override;
    void drawEllipse(const Rect& rect) override;
    void drawRectangle(const Rect& rect) override;
    void drawArc(const Rect& box, Point start, Point end) override;
    void drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                     std::string_view chars) override;
    bool turnsText() const override { return true; }
    void drawTurnedTextRun(Point pivot, double degrees, Point offset, const FontDescr& font,
                           std::uint8_t style, std::string_view chars) override;

  private:
    void applyPen();
    /// Fills the shape with the brush (a hatch over the background colour) and outlines it.
    void fillAndOutline(const QPainterPath& shape);
    void drawHatch(const QPainterPath& shape);

    QPainter& painter_;
    Pen pen_;
    Brush brush_;
    ColorRef background_ = kWhite;
    bool winding_ = false;
};

} // namespace orbicle
