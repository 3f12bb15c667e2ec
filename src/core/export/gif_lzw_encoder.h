#pragma once

#include "core/export/byte_writer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orbicle {

/// The variable-width LZW coder of GIF image data. Takes pixels one at a time and writes the
/// codes, packed least significant bit first, in data sub-blocks; finish() ends the stream
/// with the end code, the last sub-block and the 0 terminator.
///
/// Implementation notes: a clear code opens the stream; the code width grows when the free
/// code reaches 2^width and, at 12 bits, a clear code restarts the table instead. Pending
/// bytes are written as a sub-block before a code is added once 254 or more are whole, so
/// blocks hold 254 or 255 bytes, and the last one the rest.
class GifLzwEncoder {
  public:
    /// codeSize is the minimum code size of the image (2..9).
    GifLzwEncoder(ByteWriter& out, int codeSize);

    void addPixel(std::uint32_t pixel);
    void finish();

  private:
    static constexpr int kSlots = 5003;
    static constexpr int kMaxCodes = 4096;
    static constexpr int kMaxWidth = 12;

    int findSlot(std::int32_t key, std::uint32_t prefix, std::uint32_t pixel) const;
    void restartTable();
    void writeCode(std::uint32_t code);
    void writePendingBlock();

    ByteWriter& out_;
    int codeSize_;
    std::uint32_t clearCode_;
    std::uint32_t endCode_;
    std::uint32_t freeCode_ = 0;
    int width_ = 0;
    bool started_ = false;
    std::uint32_t prefix_ = 0;

    std::array<std::int32_t, kSlots> keys_{};
    std::array<std::uint16_t, kSlots> codes_{};

    std::uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::vector<std::uint8_t> pending_;
};

} // namespace orbicle
