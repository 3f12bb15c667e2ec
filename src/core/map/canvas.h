#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orbicle {

/// Hatch patterns of arc fills, by fill index 1..6 (0 is solid).
enum class Hatch : std::int32_t {
    None = 0,
    RisingDiagonal = 1,  ///< lines rising to the right (/)
    Cross = 2,           ///< horizontal and vertical (+)
    DiagonalCross = 3,   ///< both diagonals (x)
    FallingDiagonal = 4, ///< lines falling to the right (\)
    Horizontal = 5,
    Vertical = 6
};

/// A pen: colour and width in map units; a null pen draws no outline.
struct Pen {
    ColorRef color = kBlack;
    std::int32_t width = 20;
    bool null = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

/// A brush: hollow (no fill), solid, or hatched lines whose gaps show the canvas's background
/// colour (so a hatched band keeps its fill colour behind the lines).
struct Brush {
    enum class Kind { Hollow, Solid, Hatched };
    Kind kind = Kind::Hollow;
    ColorRef color = kBlack; ///< fill colour (solid) or line colour (hatched)
    Hatch hatch = Hatch::None;
    friend bool operator==(const Brush&, const Brush&) = default;
};

/// The drawing surface of the map, in map units. Implementations map map units to their
/// device (a QPainter, a metafile recorder, a recording canvas in tests).
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    /// Colour painted in the gaps of a hatched brush.
    virtual void setBackgroundColor(ColorRef color) = 0;
    /// Polygons are filled with the non-zero winding rule when set, else alternate (even-odd).
    virtual void setWindingFill(bool winding) = 0;

    /// Fills a rectangle with a colour, ignoring pen and brush.
    virtual void fillRect(const Rect& rect, ColorRef color) = 0;
    virtual void drawPolyline(const std::vector<Point>& points) = 0;
    /// Separate straight lines with the pen, each from its first point to its second.
    virtual void drawLines(const std::vector<std::array<Point, 2>>& lines) {
        for (const auto& line : lines)
            drawPolyline({line[0], line[1]});
    }
    /// A closed polygon, filled with the brush and outlined with the pen.
    virtual void drawPolygon(const std::vector<Point>& points) = 0;
    /// The ellipse inscribed in the rectangle, filled with the brush, outlined with the pen.
    virtual void drawEllipse(const Rect& rect) = 0;
    virtual void drawRectangle(const Rect& rect) = 0;
    /// An arc of the ellipse inscribed in `box`, outlined with the pen, going counter-clockwise
    /// (as seen on the page) from where the ray from the centre through `start` meets the
    /// ellipse to where the ray through `end` does. Equal rays draw the whole ellipse.
    virtual void drawArc(const Rect& box, Point start, Point end) = 0;
    /// One run of text with its top-left corner at `topLeft`, in the base font with the
    /// style byte's bold, italic and symbol bits, in the font's colour, on a transparent
    /// background. The font is `2 * size` map units high.
    virtual void drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                             std::string_view chars) = 0;

    /// Whether drawTurnedTextRun really turns its text.
    virtual bool turnsText() const { return false; }
    /// One run of text in a frame turned `degrees` clockwise about `pivot`: in that frame the
    /// run's top-left corner lies at `offset` from the pivot. A canvas that cannot turn text
    /// draws it level at the same offset.
    virtual void drawTurnedTextRun(Point pivot, double degrees, Point offset, const FontDescr& font,
                                   std::uint8_t style, std::string_view chars) {
        (void)degrees;
        drawTextRun({pivot.x + offset.x, pivot.y + offset.y}, font, style, chars);
    }
};

} // namespace orbicle
