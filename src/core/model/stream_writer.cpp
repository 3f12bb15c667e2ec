/*
 * Encodes values in the same little-endian layout StreamReader reads, appending byte by byte to
 * out_. header() writes version 0x0101, so strings always carry a 32-bit length.
 */
#include "core/model/stream_writer.h"

namespace orbicle {

void StreamWriter::header() {
    u8(':');
    u32(0x0101);
}

void StreamWriter::u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v));
    u8(static_cast<std::uint8_t>(v >> 8));
}

void StreamWriter::u32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        u8(static_cast<std::uint8_t>(v >> shift));
}

void StreamWriter::str(std::string_view s) {
    // No null marker is ever written: an empty string is written as length 0.
    u32(static_cast<std::uint32_t>(s.size()));
    out_.append(s);
}

void StreamWriter::point(Point p) {
    i32(p.x);
    i32(p.y);
}

void StreamWriter::size(Size s) {
    i32(s.cx);
    i32(s.cy);
}

void StreamWriter::font(const FontDescr& f) {
    colour(f.color);
    str(f.faceName);
    i32(f.size);
    u8(f.effects);
    i32(f.weight);
}

} // namespace orbicle
