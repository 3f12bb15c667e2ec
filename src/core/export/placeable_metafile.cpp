/*
 * Builds the 22-byte placeable header from a bounding box and writes it in front of the given
 * metafile bytes. placeableMetafileHeader lays out ten 16-bit words little-endian and appends
 * their XOR as the checksum. writePlaceableMetafile emits the header and then the metafile
 * unchanged, and writePlaceableMetafileFile routes that through writeExportFile.
 */
#include "core/export/placeable_metafile.h"

#include "core/export/byte_writer.h"
#include "core/export/export_file.h"

#include <algorithm>
#include <limits>

namespace orbicle {

namespace {

// Clamps to the signed 16-bit range and keeps the two's complement bits, so 40000 becomes 0x7FFF
// and -1 becomes 0xFFFF.
std::uint16_t clampedWord(std::int32_t v) {
    const auto clamped = std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max());
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped));
}

} // namespace

std::array<std::uint8_t, 22> placeableMetafileHeader(const Rect& bounds) {
    // The key's low word comes first, matching the low-byte-first order used for every word.
    const std::array<std::uint16_t, 10> words = {
        static_cast<std::uint16_t>(kPlaceableMetafileKey & 0xFFFF),
        static_cast<std::uint16_t>(kPlaceableMetafileKey >> 16),
        0, // handle
        clampedWord(bounds.left),
        clampedWord(bounds.top),
        clampedWord(bounds.right),
        clampedWord(bounds.bottom),
        kPlaceableUnitsPerInch,
        0, // reserved, two words
        0};
    std::uint16_t checksum = 0;
    std::array<std::uint8_t, 22> header{};
    // Each word is stored low byte first and folded into the checksum in the same pass.
    for (std::size_t i = 0; i < words.size(); ++i) {
        checksum ^= words[i];
        header[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        header[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    header[20] = static_cast<std::uint8_t>(checksum & 0xFF);
    header[21] = static_cast<std::uint8_t>(checksum >> 8);
    return header;
}

void writePlaceableMetafile(std::ostream& out, const Rect& bounds,
                            std::span<const std::uint8_t> metafile) {
    ByteWriter w(out);
    const auto header = placeableMetafileHeader(bounds);
    w.bytes(header);
    w.bytes(metafile);
}

Result writePlaceableMetafileFile(const std::string& path, const Rect& bounds,
                                  std::span<const std::uint8_t> metafile) {
    return writeExportFile(
        path, [&](std::ostream& out) { writePlaceableMetafile(out, bounds, metafile); });
}

} // namespace orbicle
