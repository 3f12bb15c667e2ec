#pragma once

#include "core/model/geometry_types.h"
#include "core/model/result.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace orbicle {

constexpr std::uint32_t kPlaceableMetafileKey = 0x9AC6CDD7;
constexpr std::uint16_t kPlaceableUnitsPerInch = 1440;

/// The 22-byte header that makes a metafile placeable: key, handle 0, bounding box in map
/// units (clamped to 16 bits), 1440 units per inch, reserved 0, and the checksum, the XOR of
/// the ten 16-bit words before it.
std::array<std::uint8_t, 22> placeableMetafileHeader(const Rect& bounds);

/// Writes the placeable header and the metafile after it. Raises XGraphError when a write
/// fails.
void writePlaceableMetafile(std::ostream& out, const Rect& bounds,
                            std::span<const std::uint8_t> metafile);

/// Writes the placeable metafile file through writeExportFile: replaced completely or not at
/// all, with the reason on failure.
Result writePlaceableMetafileFile(const std::string& path, const Rect& bounds,
                                  std::span<const std::uint8_t> metafile);

} // namespace orbicle
