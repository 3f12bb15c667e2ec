/*
 * A Canvas that draws nothing and instead appends each call, with its arguments, to a list. The
 * calls can later be filtered by operation, their text runs collected, or a transcript printed
 * with one line per call. Each drawing method gets a fresh default CanvasCall from record and
 * fills only the fields its operation uses. describe reads back only those fields.
 */
#include "core/map/recording_canvas.h"

#include "core/model/string_format.h"

namespace orbicle {

namespace {

std::string pointText(Point p) {
    return formatString("(%ld,%ld)", long(p.x), long(p.y));
}

std::string rectText(const Rect& r) {
    return formatString("[%ld,%ld,%ld,%ld]", long(r.left), long(r.top), long(r.right),
                        long(r.bottom));
}

std::string colorText(ColorRef color) {
    // Colours print as six zero-padded lowercase hex digits of the ColorRef value.
    return formatString("#%06lx", (unsigned long)color);
}

std::string pointsText(const std::vector<Point>& points) {
    std::string text;
    // Each point is preceded by a space, so an empty list gives an empty string.
    for (const Point p : points)
        text += " " + pointText(p);
    return text;
}

std::string brushText(const Brush& brush) {
    switch (brush.kind) {
    case Brush::Kind::Hollow:
        return "hollow";
    case Brush::Kind::Solid:
        return "solid " + colorText(brush.color);
    case Brush::Kind::Hatched:
        // The hatch style prints as its integer value, followed by the colour.
        return formatString("hatch %d ", int(brush.hatch)) + colorText(brush.color);
    }
    // Any brush kind not listed describes as empty text.
    return {};
}

} // namespace

std::string CanvasCall::describe() const {
    switch (op) {
    case Op::SetPen:
        // A null pen prints no width or colour.
        return pen.null ? "pen null"
                        : formatString("pen %ld ", long(pen.width)) + colorText(pen.color);
    case Op::SetBrush:
        return "brush " + brushText(brush);
    case Op::SetBackgroundColor:
        return "background " + colorText(color);
    case Op::SetWindingFill:
        return flag ? "fill winding" : "fill alternate";
    case Op::FillRect:
        return "fillrect " + rectText(rect) + " " + colorText(color);
    case Op::Polyline:
        return "polyline" + pointsText(points);
    case Op::Polygon:
        return formatString("polygon %zu", points.size()) + pointsText(points);
    case Op::Ellipse:
        return "ellipse " + rectText(rect);
    case Op::Rectangle:
        return "rectangle " + rectText(rect);
    case Op::Arc:
        return "arc " + rectText(rect) + pointsText(points);
    case Op::TextRun:
        // Text runs read the top-left point from points. at() throws if a call record lacks it.
        return "text " + pointText(points.at(0)) +
               formatString(" %ld 0x%02x \"", long(font.size), unsigned(style)) + text + "\"";
    case Op::TurnedTextRun:
        return "turned text " + pointText(points.at(0)) + formatString(" %.1f ", degrees) +
               pointText(points.at(1)) +
               formatString(" %ld 0x%02x \"", long(font.size), unsigned(style)) + text + "\"";
    }
    return {};
}

// Appends a default call carrying only op and returns a reference for the caller to fill in.
CanvasCall& RecordingCanvas::record(CanvasCall::Op op) {
    CanvasCall& call = calls_.emplace_back();
    call.op = op;
    return call;
}

void RecordingCanvas::setPen(const Pen& pen) {
    record(CanvasCall::Op::SetPen).pen = pen;
}

void RecordingCanvas::setBrush(const Brush& brush) {
    record(CanvasCall::Op::SetBrush).brush = brush;
}

void RecordingCanvas::setBackgroundColor(ColorRef color) {
    record(CanvasCall::Op::SetBackgroundColor).color = color;
}

void RecordingCanvas::setWindingFill(bool winding) {
    record(CanvasCall::Op::SetWindingFill).flag = winding;
}

void RecordingCanvas::fillRect(const Rect& rect, ColorRef color) {
    CanvasCall& call = record(CanvasCall::Op::FillRect);
    call.rect = rect;
    call.color = color;
}

void RecordingCanvas::drawPolyline(const std::vector<Point>& points) {
    record(CanvasCall::Op::Polyline).points = points;
}

void RecordingCanvas::drawPolygon(const std::vector<Point>& points) {
    record(CanvasCall::Op::Polygon).points = points;
}

void RecordingCanvas::drawEllipse(const Rect& rect) {
    record(CanvasCall::Op::Ellipse).rect = rect;
}

void RecordingCanvas::drawRectangle(const Rect& rect) {
    record(CanvasCall::Op::Rectangle).rect = rect;
}

void RecordingCanvas::drawArc(const Rect& box, Point start, Point end) {
    CanvasCall& call = record(CanvasCall::Op::Arc);
    call.rect = box;
    // The start and end points are stored in that order, and describe prints them after the box.
    call.points = {start, end};
}

void RecordingCanvas::drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                                  std::string_view chars) {
    CanvasCall& call = record(CanvasCall::Op::TextRun);
    call.points = {topLeft};
    call.font = font;
    call.style = style;
    call.text = std::string(chars);
}

// Returns copies of the matching calls in recorded order.
std::vector<CanvasCall> RecordingCanvas::callsOf(CanvasCall::Op op) const {
    std::vector<CanvasCall> matching;
    for (const CanvasCall& call : calls_) {
        if (call.op == op)
            matching.push_back(call);
    }
    return matching;
}

// Collects plain and turned runs alike, in drawing order.
std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> runs;
    for (const CanvasCall& call : calls_) {
        if (call.op == CanvasCall::Op::TextRun || call.op == CanvasCall::Op::TurnedTextRun)
            runs.push_back(call.text);
    }
    return runs;
}

// Each call's line ends with a newline, so an empty recording gives an empty string.
std::string RecordingCanvas::transcript() const {
    std::string text;
    for (const CanvasCall& call : calls_)
        text += call.describe() + "\n";
    return text;
}

} // namespace orbicle

namespace orbicle {

void RecordingCanvas::drawTurnedTextRun(Point pivot, double degrees, Point offset,
                                        const FontDescr& font, std::uint8_t style,
                                        std::string_view chars) {
    CanvasCall& call = record(CanvasCall::Op::TurnedTextRun);
    // The pivot goes first and the offset second, the order describe prints them in.
    call.points = {pivot, offset};
    call.degrees = degrees;
    call.font = font;
    call.style = style;
    call.text = std::string(chars);
}

} // namespace orbicle
