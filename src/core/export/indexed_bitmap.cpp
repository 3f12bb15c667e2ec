/*
 * Keeps a bitmap's pixels in one byte vector of height padded rows and packs or unpacks single
 * pixels by depth. The constructor fixes width, height, depth and stride; row, pixel and setPixel
 * build on these and do no range checks of their own, so callers must keep coordinates inside the
 * bitmap.
 */
#include "core/export/indexed_bitmap.h"

#include <stdexcept>

namespace orbicle {

namespace {

// Padded row length for a depth: 1 bit at width 10 needs 2 bytes, padded to 4; 4 bits at width 10
// needs 8; 24 bits at width 10 needs 30, padded to 32.
std::size_t storedRowLength(std::size_t width, int bits) {
    std::size_t bytes = 0;
    switch (bits) {
    case 1:
        bytes = (width + 7) / 8;
        break;
    case 4:
        bytes = 4 * ((width + 7) / 8);
        break;
    case 8:
        bytes = width;
        break;
    // Only 24 bits reaches this case, as the constructor accepts no other depth.
    default:
        bytes = 3 * width;
        break;
    }
    return (bytes + 3) / 4 * 4;
}

} // namespace

IndexedBitmap::IndexedBitmap(std::int32_t width, std::int32_t height, int bitsPerPixel)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel) {
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)
        throw std::invalid_argument("bitmap depth must be 1, 4, 8 or 24 bits");
    // Both sides are checked before the stride is computed, so the byte count never starts from a
    // zero or negative side.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        throw std::invalid_argument("bitmap side out of range");
    stride_ = storedRowLength(static_cast<std::size_t>(width), bitsPerPixel);
    pixels_.assign(stride_ * static_cast<std::size_t>(height), 0);
}

std::size_t IndexedBitmap::rowDataBytes() const {
    return (static_cast<std::size_t>(width_) * static_cast<std::size_t>(bitsPerPixel_) + 7) / 8;
}

std::span<const std::uint8_t> IndexedBitmap::row(std::int32_t r) const {
    return {pixels_.data() + stride_ * static_cast<std::size_t>(r), stride_};
}

std::span<std::uint8_t> IndexedBitmap::row(std::int32_t r) {
    return {pixels_.data() + stride_ * static_cast<std::size_t>(r), stride_};
}

std::uint32_t IndexedBitmap::pixel(std::int32_t x, std::int32_t y) const {
    const auto line = row(y);
    const auto ux = static_cast<std::size_t>(x);
    switch (bitsPerPixel_) {
    case 1:
        // The leftmost pixel sits in the high bit; for example, x = 10 reads byte 1, bit 5.
        return (line[ux / 8] >> (7 - ux % 8)) & 1u;
    case 4:
        return (line[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0x0Fu;
    case 8:
        return line[ux];
    default:
        // Bytes are stored as blue, green, red, and are put back together with red in the colour's
        // low byte.
        return makeColor(line[3 * ux + 2], line[3 * ux + 1], line[3 * ux]);
    }
}

void IndexedBitmap::setPixel(std::int32_t x, std::int32_t y, std::uint32_t value) {
    auto line = row(y);
    const auto ux = static_cast<std::size_t>(x);
    switch (bitsPerPixel_) {
    case 1: {
        // Only the low bit of value is kept (the low nibble for 4 bits), and the other pixels
        // sharing the byte are left untouched.
        const auto mask = static_cast<std::uint8_t>(0x80u >> (ux % 8));
        line[ux / 8] = static_cast<std::uint8_t>((value & 1u) ? (line[ux / 8] | mask)
                                                              : (line[ux / 8] & ~mask));
        break;
    }
    case 4: {
        const int shift = ux % 2 == 0 ? 4 : 0;
        line[ux / 2] = static_cast<std::uint8_t>((line[ux / 2] & ~(0x0Fu << shift)) |
                                                 ((value & 0x0Fu) << shift));
        break;
    }
    case 8:
        line[ux] = static_cast<std::uint8_t>(value);
        break;
    default:
        line[3 * ux] = blueOf(value);
        line[3 * ux + 1] = greenOf(value);
        line[3 * ux + 2] = redOf(value);
        break;
    }
}

ColorRef IndexedBitmap::paletteEntry(std::size_t index) const {
    if (index >= 256 || index >= colorTable_.size())
        return kBlack;
    // The top byte of a stored entry is masked off, so only the three colour bytes reach the
    // encoders.
    return colorTable_[index] & 0xFFFFFF;
}

} // namespace orbicle
