/*
 * Records Canvas calls as metafile records in a byte buffer. Each drawing call first brings the
 * cached pen, brush, background and text state up to date, emitting records only where the state
 * changed, then emits its own record through emit. Object handles come from a slot table that
 * createObject and selectReplacing keep in step with playback. metafileBytes builds the header
 * from the buffer and the slot table.
 */
#include "core/export/metafile_canvas.h"

#include <algorithm>
#include <limits>

namespace orbicle {

namespace {

// Record functions of the standard Windows metafile.
enum MetaFunction : std::uint16_t {
    kMetaEof = 0x0000,
    kMetaSetBkMode = 0x0102,
    kMetaSetMapMode = 0x0103,
    kMetaSetPolyFillMode = 0x0106,
    kMetaSetTextAlign = 0x012E,
    kMetaSelectObject = 0x012D,
    kMetaDeleteObject = 0x01F0,
    kMetaSetBkColor = 0x0201,
    kMetaSetTextColor = 0x0209,
    kMetaSetWindowOrg = 0x020B,
    kMetaSetWindowExt = 0x020C,
    kMetaCreatePenIndirect = 0x02FA,
    kMetaCreateFontIndirect = 0x02FB,
    kMetaCreateBrushIndirect = 0x02FC,
    kMetaPolygon = 0x0324,
    kMetaPolyline = 0x0325,
    kMetaEllipse = 0x0418,
    kMetaRectangle = 0x041B,
    kMetaTextOut = 0x0521,
    kMetaPatBlt = 0x061D,
    kMetaArc = 0x0817,
};

constexpr std::uint16_t kMapModeAnisotropic = 8;
constexpr std::uint16_t kBkModeTransparent = 1;
constexpr std::uint16_t kBkModeOpaque = 2;
constexpr std::uint16_t kFillAlternate = 1;
constexpr std::uint16_t kFillWinding = 2;
constexpr std::uint16_t kTextAlignLeftTop = 0;
constexpr std::uint16_t kPenSolid = 0;
constexpr std::uint16_t kPenNull = 5;
constexpr std::uint16_t kBrushSolid = 0;
constexpr std::uint16_t kBrushNull = 1;
constexpr std::uint16_t kBrushHatched = 2;
constexpr std::uint32_t kRopPatCopy = 0x00F00021;
constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kSymbolCharset = 2;
// Point and character counts travel in a signed 16-bit word, so 32767 is the most one record
// holds; face names take at most 32 bytes including the terminating zero.
constexpr std::size_t kMaxPoints = 32767;
constexpr std::size_t kMaxTextChars = 32767;
constexpr std::size_t kFaceBytes = 32;

// Clamps to the signed 16-bit range and returns the two's-complement word: 40000 becomes 0x7FFF
// and -5 becomes 0xFFFB.
std::uint16_t coord(std::int64_t v) {
    const auto clamped = std::clamp<std::int64_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max());
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped));
}

// A colour takes two words: the red and green bytes go in the first and blue in the second, and
// the top byte is dropped.
void appendColor(std::vector<std::uint16_t>& words, ColorRef color) {
    words.push_back(static_cast<std::uint16_t>(color & 0xFFFF));
    words.push_back(static_cast<std::uint16_t>((color >> 16) & 0x00FF));
}

/// Appends bytes as little-endian words, with a 0 pad byte for an odd count.
void appendBytes(std::vector<std::uint16_t>& words, std::string_view bytes) {
    // For example, "abc" becomes the words 0x6261 and 0x0063.
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto lo = static_cast<std::uint8_t>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0;
        words.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
}

std::uint16_t hatchStyle(Hatch hatch) {
    switch (hatch) {
    case Hatch::Horizontal:
        return 0;
    case Hatch::Vertical:
        return 1;
    case Hatch::FallingDiagonal:
        return 2;
    case Hatch::RisingDiagonal:
        return 3;
    case Hatch::Cross:
        return 4;
    case Hatch::DiagonalCross:
        return 5;
    case Hatch::None:
        break;
    }
    return 0;
}

// Both helpers append little-endian, so records_ always has an even byte length and divides into
// whole words.
void appendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void appendU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

} // namespace

void MetafileCanvas::emit(Record record) {
    // The size in words counts the 4-byte size and the 2-byte function as 3 words; a polyline of 3
    // points has 7 parameter words and size 10.
    const auto size = static_cast<std::uint32_t>(3 + record.words.size());
    // The largest record seen goes into the header; the start value of 3 covers the end record.
    maxRecordWords_ = std::max(maxRecordWords_, size);
    appendU32(records_, size);
    appendU16(records_, record.function);
    for (std::uint16_t word : record.words)
        appendU16(records_, word);
}

int MetafileCanvas::createObject(Record record) {
    // The record is emitted before the slot is chosen, since playback also stores a created object
    // in the lowest free slot of its table; the number returned names that slot in later select
    // and delete records.
    emit(std::move(record));
    const auto freeSlot = std::find(handles_.begin(), handles_.end(), false);
    const auto handle = static_cast<int>(freeSlot - handles_.begin());
    // With no free slot the table grows by one, and its length later becomes the header's object
    // count.
    if (freeSlot == handles_.end())
        handles_.push_back(true);
    else
        *freeSlot = true;
    return handle;
}

void MetafileCanvas::selectReplacing(int handle, std::optional<int>& selected) {
    // The new object is selected before the old one is deleted, so the object deleted is never the
    // one in use; its slot is then free for the next createObject.
    emit({kMetaSelectObject, {static_cast<std::uint16_t>(handle)}});
    if (selected) {
        emit({kMetaDeleteObject, {static_cast<std::uint16_t>(*selected)}});
        handles_[static_cast<std::size_t>(*selected)] = false;
    }
    selected = handle;
}

void MetafileCanvas::realizePen() {
    // The first call always creates a pen, because selectedPen_ starts empty; the same holds for
    // the brush and the other cached states.
    if (selectedPen_ == pen_)
        return;
    // The pen record holds the style, the width as a point's x with y set to 0, and then the
    // colour words.
    Record record{kMetaCreatePenIndirect, {pen_.null ? kPenNull : kPenSolid, coord(pen_.width), 0}};
    appendColor(record.words, pen_.color);
    selectReplacing(createObject(std::move(record)), penHandle_);
    selectedPen_ = pen_;
}

void MetafileCanvas::realizeBrush() {
    if (selectedBrush_ == brush_)
        return;
    std::uint16_t style = kBrushNull;
    if (brush_.kind == Brush::Kind::Solid)
        style = kBrushSolid;
    else if (brush_.kind == Brush::Kind::Hatched)
        style = kBrushHatched;
    Record record{kMetaCreateBrushIndirect, {style}};
    appendColor(record.words, brush_.color);
    record.words.push_back(brush_.kind == Brush::Kind::Hatched ? hatchStyle(brush_.hatch) : 0);
    selectReplacing(createObject(std::move(record)), brushHandle_);
    selectedBrush_ = brush_;
}

void MetafileCanvas::setBackgroundMode(std::uint16_t mode) {
    if (backgroundMode_ == mode)
        return;
    emit({kMetaSetBkMode, {mode}});
    backgroundMode_ = mode;
}

void MetafileCanvas::prepareFill() {
    realizePen();
    realizeBrush();
    // Hatch gaps show the background colour only on an opaque background.
    if (brush_.kind == Brush::Kind::Hatched)
        setBackgroundMode(kBkModeOpaque);
}

void MetafileCanvas::setAnisotropicWindow(const Rect& window) {
    // These records are always emitted, unlike the cached states; words go y before x and height
    // before width, the reverse of a GDI call's order.
    emit({kMetaSetMapMode, {kMapModeAnisotropic}});
    emit({kMetaSetWindowOrg, {coord(window.top), coord(window.left)}});
    emit({kMetaSetWindowExt, {coord(window.height()), coord(window.width())}});
}

void MetafileCanvas::setBackgroundColor(ColorRef color) {
    if (backgroundColor_ == color)
        return;
    Record record{kMetaSetBkColor, {}};
    appendColor(record.words, color);
    emit(std::move(record));
    backgroundColor_ = color;
}

void MetafileCanvas::setWindingFill(bool winding) {
    if (winding_ == winding)
        return;
    emit({kMetaSetPolyFillMode, {winding ? kFillWinding : kFillAlternate}});
    winding_ = winding;
}

void MetafileCanvas::fillRect(const Rect& rect, ColorRef color) {
    const Brush fill{Brush::Kind::Solid, color, Hatch::None};
    // Builds its own solid brush but records it in selectedBrush_, so a later shape with an equal
    // brush_ reuses it and any other brush_ is recreated by realizeBrush.
    if (selectedBrush_ != fill) {
        Record record{kMetaCreateBrushIndirect, {kBrushSolid}};
        appendColor(record.words, color);
        record.words.push_back(0);
        selectReplacing(createObject(std::move(record)), brushHandle_);
        selectedBrush_ = fill;
    }
    // The parameters are in reverse order: the raster operation with its low word first, then
    // height, width, top and left.
    Record blt{kMetaPatBlt,
               {static_cast<std::uint16_t>(kRopPatCopy & 0xFFFF),
                static_cast<std::uint16_t>(kRopPatCopy >> 16), coord(rect.height()),
                coord(rect.width()), coord(rect.top), coord(rect.left)}};
    emit(std::move(blt));
}

void MetafileCanvas::emitPoints(std::uint16_t function, const std::vector<Point>& points) {
    // Points past 32767 are not written; drawPolyline splits long lines before calling this.
    const std::size_t count = std::min(points.size(), kMaxPoints);
    Record record{function, {static_cast<std::uint16_t>(count)}};
    record.words.reserve(1 + 2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        record.words.push_back(coord(points[i].x));
        record.words.push_back(coord(points[i].y));
    }
    emit(std::move(record));
}

void MetafileCanvas::drawPolyline(const std::vector<Point>& points) {
    if (points.size() < 2)
        return;
    realizePen();
    // A very long polyline goes out in pieces that share their end points.
    for (std::size_t first = 0; first + 1 < points.size(); first += kMaxPoints - 1) {
        const std::size_t last = std::min(points.size(), first + kMaxPoints);
        emitPoints(kMetaPolyline, std::vector<Point>(points.begin() + static_cast<long>(first),
                                                     points.begin() + static_cast<long>(last)));
    }
}

void MetafileCanvas::drawPolygon(const std::vector<Point>& points) {
    if (points.size() < 2)
        return;
    prepareFill();
    emitPoints(kMetaPolygon, points);
}

void MetafileCanvas::emitRect(std::uint16_t function, const Rect& rect) {
    // Rectangle words also go in reverse: bottom, right, top, left.
    emit({function, {coord(rect.bottom), coord(rect.right), coord(rect.top), coord(rect.left)}});
}

void MetafileCanvas::drawEllipse(const Rect& rect) {
    prepareFill();
    emitRect(kMetaEllipse, rect);
}

void MetafileCanvas::drawRectangle(const Rect& rect) {
    prepareFill();
    emitRect(kMetaRectangle, rect);
}

void MetafileCanvas::drawArc(const Rect& box, Point start, Point end) {
    realizePen();
    // Arcs are outlines, so only the pen is realized; the end point goes first, then the start
    // point and the box, each reversed as the records store them.
    emit({kMetaArc,
          {coord(end.y), coord(end.x), coord(start.y), coord(start.x), coord(box.bottom),
           coord(box.right), coord(box.top), coord(box.left)}});
}

void MetafileCanvas::setTextState(ColorRef color) {
    // Text needs a transparent background; prepareFill switches back to opaque before the next
    // hatched fill, and the mode cache keeps repeats out.
    setBackgroundMode(kBkModeTransparent);
    if (!textAlignSet_) {
        emit({kMetaSetTextAlign, {kTextAlignLeftTop}});
        textAlignSet_ = true;
    }
    if (textColor_ != color) {
        Record record{kMetaSetTextColor, {}};
        appendColor(record.words, color);
        emit(std::move(record));
        textColor_ = color;
    }
}

void MetafileCanvas::drawTextRun(Point topLeft, const FontDescr& font, std::uint8_t style,
                                 std::string_view chars) {
    if (chars.empty())
        return;
    // Style bits are 0x01 bold, 0x02 italic and 0x04 symbol face and character set; italic also
    // follows the font's own effect.
    const bool symbol = (style & 0x04) != 0;
    const bool italic = (style & 0x02) != 0 || (font.effects & FontDescr::kItalic) != 0;
    // Builds the font's fields as bytes: five 16-bit values, then italic, underline, strikeout,
    // character set and four zero bytes, which makes 18 bytes before the face.
    std::string logFont;
    const auto put16 = [&](std::int64_t v) {
        const std::uint16_t w = coord(v);
        logFont.push_back(static_cast<char>(w & 0xFF));
        logFont.push_back(static_cast<char>(w >> 8));
    };
    // A negative height asks for the character height; for example, size 12 gives -24.
    put16(-2 * static_cast<std::int64_t>(font.size < 0 ? -font.size : font.size));
    put16(0);                          // width
    put16(0);                          // escapement
    put16(0);                          // orientation
    put16((style & 0x01) ? 700 : 400); // weight
    logFont.push_back(italic ? 1 : 0);
    logFont.push_back((font.effects & FontDescr::kUnderline) ? 1 : 0);
    logFont.push_back((font.effects & FontDescr::kStrikeout) ? 1 : 0);
    logFont.push_back(static_cast<char>(symbol ? kSymbolCharset : kAnsiCharset));
    logFont.append(4, '\0'); // precisions, quality, pitch and family
    std::string face = symbol ? std::string("Symbol") : font.faceName;
    // The face is cut to 31 bytes so the terminating zero fits in 32; "Arial" makes the font 24
    // bytes, which is 12 words.
    face.resize(std::min(face.size(), kFaceBytes - 1));
    logFont.append(face);
    logFont.push_back('\0');

    Record fontRecord{kMetaCreateFontIndirect, {}};
    appendBytes(fontRecord.words, logFont);
    // A new font is created for every run, and the previous font's slot is freed once the new one
    // is selected.
    selectReplacing(createObject(std::move(fontRecord)), fontHandle_);

    setTextState(font.color);
    const std::string_view text = chars.substr(0, kMaxTextChars);
    // The text record holds the character count, the bytes padded to whole words, then y and x.
    Record textRecord{kMetaTextOut, {static_cast<std::uint16_t>(text.size())}};
    appendBytes(textRecord.words, text);
    textRecord.words.push_back(coord(topLeft.y));
    textRecord.words.push_back(coord(topLeft.x));
    emit(std::move(textRecord));
}

std::vector<std::uint8_t> MetafileCanvas::metafileBytes() const {
    constexpr std::uint32_t kHeaderWords = 9;
    constexpr std::uint32_t kEofWords = 3;
    // The total size in words counts the header, the records and the end record; 100 record bytes
    // give 9 + 50 + 3 = 62.
    const auto totalWords =
        static_cast<std::uint32_t>(kHeaderWords + records_.size() / 2 + kEofWords);
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t{2} * totalWords);
    appendU16(out, 1);      // memory metafile
    appendU16(out, 9);      // header size in words
    appendU16(out, 0x0300); // version
    appendU32(out, totalWords);
    // The object count is the slot table's length, which is the most handles in use at once.
    appendU16(out, static_cast<std::uint16_t>(handles_.size()));
    appendU32(out, maxRecordWords_);
    appendU16(out, 0); // no parameters
    // The records are copied, so metafileBytes leaves the canvas unchanged and can be called again
    // after more drawing.
    out.insert(out.end(), records_.begin(), records_.end());
    appendU32(out, kEofWords);
    appendU16(out, kMetaEof);
    return out;
}

} // namespace orbicle
