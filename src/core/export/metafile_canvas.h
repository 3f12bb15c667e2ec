#pragma once

#include "core/map/canvas.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orbicle {

/// A Canvas that records standard Windows metafile records, in map units as logical units.
/// metafileBytes() gives the whole metafile: the 18-byte header, the records and the end
/// record, ready to follow a placeable header.
///
/// Implementation notes: pens and brushes are created when a drawing call first needs them
/// and the object they replace is deleted once the new one is selected, so the handle table
/// stays small. fillRect() is a pattern copy with a solid brush of its own. Shapes filled with
/// a hatched brush are drawn on an opaque background, so the gaps show the background colour. Text
/// runs become a font record (height −2 × size, weight 700 for bold runs and 400 otherwise, the
/// symbol face and character set for symbol runs) and one text record at the run's top-left corner
/// with top-left alignment on a transparent background. Coordinates beyond the 16-bit range
/// of the records are clamped to it.
class MetafileCanvas : public Canvas {
  public:
    MetafileCanvas() = default;

    /// Anisotropic mapping with the window origin at the rectangle's top-left corner and the
    /// window extent its width and height.
    void setAnisotropicWindow(const Rect& window);

    void setPen(const Pen& pen) override { pen_ = pen; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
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

    std::vector<std::uint8_t> metafileBytes() const;

  private:
    /// One record under construction: parameters as 16-bit words.
    struct Record {
        std::uint16_t function;
        std::vector<std::uint16_t> words;
    };

    void emit(Record record);
    int createObject(Record record);
    void selectReplacing(int handle, std::optional<int>& selected);
    void realizePen();
    void realizeBrush();
    void setBackgroundMode(std::uint16_t mode);
    /// Pen, brush and background mode for a filled shape.
    void prepareFill();
    void emitRect(std::uint16_t function, const Rect& rect);
    void emitPoints(std::uint16_t function, const std::vector<Point>& points);
    void setTextState(ColorRef color);

    std::vector<std::uint8_t> records_;
    std::uint32_t maxRecordWords_ = 3;
    std::vector<bool> handles_;

    Pen pen_;
    Brush brush_;
    std::optional<Pen> selectedPen_;
    std::optional<Brush> selectedBrush_;
    std::optional<int> penHandle_;
    std::optional<int> brushHandle_;
    std::optional<int> fontHandle_;

    std::optional<ColorRef> backgroundColor_;
    std::optional<bool> winding_;
    std::optional<ColorRef> textColor_;
    std::optional<std::uint16_t> backgroundMode_;
    bool textAlignSet_ = false;
};

} // namespace orbicle
