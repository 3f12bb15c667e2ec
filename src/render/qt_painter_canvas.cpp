/*
 * Draws map primitives through a QPainter whose world transform already maps map units to the
 * device. setPen keeps the pen and converts it at once against the current transform, so a
 * transform changed after setPen takes effect on line width only at the next setPen. setBrush,
 * setBackgroundColor and setWindingFill only store values, which drawPolygon and fillAndOutline
 * read when a shape is drawn. Closed shapes go through fillAndOutline, which for a hatched brush
 * paints the background, draws hatch lines in device pixels and then outlines the shape. Text runs
 * save and restore the painter around themselves, so the pen and font they set do not leak into
 * later drawing.
 */
#include "render/qt_painter_canvas.h"

#include "render/hatch_lines.h"
#include "render/qt_font_factory.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace orbicle {

namespace {

// The width and height are subtracted in double, so a box from left 10 to right 110 gives width
// 100 without integer arithmetic on the coordinates.
QRectF toRectF(const Rect& rect) {
    return QRectF(rect.left, rect.top, double(rect.right) - rect.left,
                  double(rect.bottom) - rect.top);
}

// Copies the points in order; an empty vector gives an empty polygon. Reserving first avoids
// regrowing the polygon while appending.
QPolygonF toPolygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const Point p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

/// Angle of a point seen from the centre of a box, in degrees counter-clockwise from 3 o'clock
/// as the page shows it, expressed as the ellipse parameter Qt's arcs take, so that the arc
/// ends where the ray through the point meets the ellipse.
double ellipseAngle(const QRectF& box, Point p) {
    // dy is taken as centre minus point because page y grows downward, which makes angles count
    // counter-clockwise as seen.
    const QPointF c = box.center();
    const double dx = p.x - c.x();
    const double dy = c.y() - p.y;
    // Scaling dy by the width and dx by the height turns the point's direction into the ellipse
    // parameter. For a 200 by 100 box and a point 100 right and 50 up of centre, atan2(50*200,
    // 100*100) is 45, and the ellipse point at parameter 45 (70.7, 35.4) lies on that same ray.
    return std::atan2(dy * box.width(), dx * box.height()) * 180.0 / std::numbers::pi;
}

} // namespace

// The painter's brush starts empty because fillAndOutline chooses the brush for each shape.
// applyPen turns the default pen_ into the painter's pen straight away.
QtPainterCanvas::QtPainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.setBrush(Qt::NoBrush);
    applyPen();
}

void QtPainterCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    applyPen();
}

void QtPainterCanvas::applyPen() {
    if (pen_.null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(toQColor(pen_.color));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const QTransform& t = painter_.worldTransform();
    const double scale = std::sqrt(std::fabs(t.determinant()));
    if (pen_.width * scale < 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    } else {
        pen.setWidthF(pen_.width);
    }
    painter_.setPen(pen);
}

void QtPainterCanvas::setBrush(const Brush& brush) {
    brush_ = brush;
}

void QtPainterCanvas::setBackgroundColor(ColorRef color) {
    background_ = color;
}

void QtPainterCanvas::setWindingFill(bool winding) {
    winding_ = winding;
}

// Solid and hollow brushes are set on the painter and drawPath fills and outlines in one pass. For
// a hatched brush, fillPath paints the background colour first, the hatch lines go on top, and
// then the stored pen is put back and the brush cleared, so drawPath only outlines. The brush set
// here stays on the painter after the call.
void QtPainterCanvas::fillAndOutline(const QPainterPath& shape) {
    switch (brush_.kind) {
    case Brush::Kind::Hollow:
        painter_.setBrush(Qt::NoBrush);
        break;
    case Brush::Kind::Solid:
        painter_.setBrush(toQColor(brush_.color));
        break;
    case Brush::Kind::Hatched:
        painter_.setPen(Qt::NoPen);
        painter_.fillPath(shape, toQColor(background_));
        drawHatch(shape);
        applyPen();
        painter_.setBrush(Qt::NoBrush);
        break;
    }
    painter_.drawPath(shape);
}

// The hatch is worked out in device space: the shape becomes a fill polygon through the world
// transform and is limited to the device's rectangle, or to the shape's own mapped bounds when the
// painter has no device. Resetting the transform inside save and restore draws the lines as
// cosmetic one-pixel lines in brush colour. The previous transform, antialiasing and pen return
// afterwards.
void QtPainterCanvas::drawHatch(const QPainterPath& shape) {
    const QTransform toDevice = painter_.worldTransform();
    const QPaintDevice* device = painter_.device();
    const QRectF visible = device != nullptr ? QRectF(0, 0, device->width(), device->height())
                                             : toDevice.mapRect(shape.boundingRect());
    const std::vector<QLineF> lines =
        hatchLines(shape.toFillPolygon(toDevice), brush_.hatch, winding_, visible);
    if (lines.empty())
        return;
    painter_.save();
    painter_.resetTransform();
    painter_.setRenderHint(QPainter::Antialiasing, false); // crisp one-pixel lines
    QPen pen(toQColor(brush_.color));
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    painter_.setPen(pen);
    painter_.drawLines(lines.data(), int(lines.size()));
    painter_.restore();
}

void QtPainterCanvas::fillRect(const Rect& rect, ColorRef color) {
    painter_.fillRect(toRectF(rect), toQColor(color));
}

void QtPainterCanvas::drawPolyline(const std::vector<Point>& points) {
    painter_.drawPolyline(toPolygon(points));
}

// Each pair of points becomes one separate segment; no line joins one pair to the next.
void QtPainterCanvas::drawLines(const std::vector<std::array<Point, 2>>& lines) {
    QVector<QLineF> segments;
    segments.reserve(qsizetype(lines.size()));
    for (const auto& line : lines)
        segments.append(QLineF(line[0].x, line[0].y, line[1].x, line[1].y));
    painter_.drawLines(segments);
}

// The subpath is closed so the outline returns to the first point. The fill rule is read from
// winding_ when the shape is drawn, which matters for self-crossing polygons.
void QtPainterCanvas::drawPolygon(const std::vector<Point>& points) {
    QPainterPath shape;
    shape.addPolygon(toPolygon(points));
    shape.closeSubpath();
    shape.setFillRule(winding_ ? Qt::WindingFill : Qt::OddEvenFill);
    fillAndOutline(shape);
}

void QtPainterCanvas::drawEllipse(const Rect& rect) {
    QPainterPath shape;
    shape.addEllipse(toRectF(rect));
    fillAndOutline(shape);
}

void QtPainterCanvas::drawRectangle(const Rect& rect) {
    QPainterPath shape;
    shape.addRect(toRectF(rect));
    fillAndOutline(shape);
}

// Both ends are turned into ellipse parameters. The loop makes the span positive, so the arc
// always runs counter-clockwise from start to end: from 350 to 10 gives -340 and then 20. Equal
// angles give a full 360. The path is only stroked with the current pen and is never filled.
void QtPainterCanvas::drawArc(const Rect& box, Point start, Point end) {
    const QRectF rect = toRectF(box);
    const double from = ellipseAngle(rect, start);
    double span = ellipseAngle(rect, end) - from;
    while (span <= 0.0)
        span += 360.0;
    QPainterPath path;
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, span);
    painter_.strokePath(path, painter_.pen());
}

// The font comes from the same factory the measurer uses, so drawn runs match measured widths.
// Adding the ascent moves the given top-left corner to the baseline QPainter draws on: top 100
// with ascent 12 draws on y 112.
void QtPainterCanvas::drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                                  std::string_view chars) {
    const QFont qfont = makeRunFont(font, labelPixelHeight(font), style);
    painter_.save();
    painter_.setFont(qfont);
    painter_.setPen(toQColor(font.color));
    const QFontMetricsF metrics(qfont);
    painter_.drawText(QPointF(topLeft.x, topLeft.y + metrics.ascent()), runText(chars, style));
    painter_.restore();
}

// The painter is moved to the pivot and rotated there, so offset is measured along the turned
// text. Qt turns positive degrees clockwise on a y-down page. save and restore undo the
// translation, rotation, font and pen.
void QtPainterCanvas::drawTurnedTextRun(Point pivot, double degrees, Point offset,
                                        const FontDescr& font, std::uint8_t style,
                                        std::string_view chars) {
    const QFont qfont = makeRunFont(font, labelPixelHeight(font), style);
    painter_.save();
    painter_.translate(pivot.x, pivot.y);
    painter_.rotate(degrees);
    painter_.setFont(qfont);
    painter_.setPen(toQColor(font.color));
    const QFontMetricsF metrics(qfont);
    painter_.drawText(QPointF(offset.x, offset.y + metrics.ascent()), runText(chars, style));
    painter_.restore();
}

} // namespace orbicle
