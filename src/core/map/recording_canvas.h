#pragma once

#include "core/map/canvas.h"

#include <string>
#include <vector>

namespace orbicle {

/// One call made on a RecordingCanvas; only the fields its operation uses are set.
struct CanvasCall {
    enum class Op {
        SetPen,
        SetBrush,
        SetBackgroundColor,
        SetWindingFill,
        FillRect,
        Polyline,
        Polygon,
        Ellipse,
        Rectangle,
        Arc,
        TextRun,
        TurnedTextRun
    };

    Op op = Op::SetPen;
    Pen pen;
    Brush brush;
    ColorRef color = kBlack; ///< background colour, or the colour of FillRect
    bool flag = false;       ///< winding fill
    Rect rect;               ///< FillRect, Ellipse, Rectangle, the box of an Arc
    /// Polyline, Polygon; an Arc's start and end; a run's top-left; a turned run's pivot and
    /// offset
    std::vector<Point> points;
    double degrees = 0; ///< a turned run's turn
    FontDescr font;
    std::uint8_t style = 0;
    std::string text;

    /// One line such as "polyline (0,0) (10,5)" or "text (3,4) 0x81 \"EcoRI\"".
    std::string describe() const;
};

/// A canvas that draws nothing and records every call in order, so tests can check what a
/// drawing did without pixels.
class RecordingCanvas final : public Canvas {
  public:
    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setBackgroundColor(ColorRef color) override;
    void setWindingFill(bool winding) override;
    void fillRect(const Rect& rect, ColorRef color) override;
    void drawPolyline(const std::vector<Point>& points) override;
    void drawPolygon(const std::vector<Point>& points) override;
    void drawEllipse(const Rect& rect) override;
    void drawRectangle(const Rect& rect) override;
    void drawArc(const Rect& box, Point start, Point end) override;
    void drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                     std::string_view chars) override;
    bool turnsText() const override { return true; }
    void drawTurnedTextRun(Point pivot, double degrees, Point offset, const FontDescr& font,
                           std::uint8_t style, std::string_view chars) override;

    const std::vector<CanvasCall>& calls() const { return calls_; }
    /// The calls of one operation, in order.
    std::vector<CanvasCall> callsOf(CanvasCall::Op op) const;
    /// The text of every run, in drawing order.
    std::vector<std::string> texts() const;
    /// describe() of every call, one per line.
    std::string transcript() const;
    void clear() { calls_.clear(); }

  private:
    CanvasCall& record(CanvasCall::Op op);

    std::vector<CanvasCall> calls_;
};

} // namespace orbicle
