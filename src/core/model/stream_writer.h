/*
 * Declares the writer that serialises model values into a growing byte string, in the layout
 * StreamReader reads: the same field order for fonts, points and sizes, with signed and bool
 * values written through u32. data() lends the bytes written so far, and take() moves them out,
 * leaving out_ moved-from.
 */
#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// Writes the little-endian stream encoding into a byte string.
class StreamWriter {
  public:
    void header();
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void bool32(bool v) { u32(v ? 1u : 0u); }
    void str(std::string_view s);
    void point(Point p);
    void size(Size s);
    void colour(ColorRef c) { u32(c); }
    void font(const FontDescr& f);
    void bytes(std::string_view raw) { out_.append(raw); }

    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

} // namespace orbicle
