#pragma once

#include "core/model/geometry_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orbicle {

/// A device-independent bitmap as the graphic encoders take it: 1, 4 or 8 bits per pixel
/// holding colour-table indices, or 24 bits per pixel holding colours. Rows are addressed top
/// row first; each stored row is padded to a multiple of 4 bytes. 1- and 4-bit rows keep the
/// leftmost pixel in the most significant bits; 24-bit rows keep blue, green, red per pixel.
class IndexedBitmap {
  public:
    static constexpr std::int32_t kMaxSide = 65535;

    /// Throws std::invalid_argument for a depth other than 1, 4, 8 or 24 or a side outside
    /// 1..kMaxSide. Every pixel starts at 0.
    IndexedBitmap(std::int32_t width, std::int32_t height, int bitsPerPixel);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }

    /// Stored length of one row, padded to a multiple of 4 bytes.
    std::size_t rowStride() const { return stride_; }
    /// Bytes of a row that hold pixels: floor((width * bits + 7) / 8).
    std::size_t rowDataBytes() const;

    std::span<const std::uint8_t> row(std::int32_t r) const;
    std::span<std::uint8_t> row(std::int32_t r);

    /// A colour-table index, or for 24-bit images the colour.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t value);

    /// The colours in use; an image may have fewer or more entries than its depth allows.
    const std::vector<ColorRef>& colorTable() const { return colorTable_; }
    void setColorTable(std::vector<ColorRef> colors) { colorTable_ = std::move(colors); }
    /// Entry of the 256-colour palette the encoders write: the first 256 table entries, the
    /// rest black.
    ColorRef paletteEntry(std::size_t index) const;

  private:
    std::int32_t width_;
    std::int32_t height_;
    int bitsPerPixel_;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<ColorRef> colorTable_;
};

/// The red, green and blue parts of a colour.
constexpr std::uint8_t redOf(ColorRef c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t greenOf(ColorRef c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t blueOf(ColorRef c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

} // namespace orbicle
