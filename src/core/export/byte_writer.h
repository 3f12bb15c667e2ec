#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

namespace orbicle {

/// Little-endian output for the graphic encoders. Every write is checked: a stream that fails
/// (disk full, closed file) raises XGraphError.
class ByteWriter {
  public:
    explicit ByteWriter(std::ostream& out);

    void u8(std::uint8_t v);
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void bytes(std::span<const std::uint8_t> data);
    void text(std::string_view chars);

    /// Bytes written since the writer was made.
    std::uint64_t position() const { return written_; }
    /// Overwrites four bytes at an earlier position, then goes on at the end.
    void patchU32(std::uint64_t at, std::uint32_t v);

  private:
    void raw(const char* data, std::size_t size);

    std::ostream& out_;
    std::int64_t start_;
    std::uint64_t written_ = 0;
};

} // namespace orbicle
