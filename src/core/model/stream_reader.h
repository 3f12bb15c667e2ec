#pragma once

#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/result.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbicle {

/// Raised inside a stream reader when the data is short or malformed; the public read
/// functions catch it and turn it into a Result.
class StreamError : public std::runtime_error {
  public:
    StreamError(ResultStatus why, std::size_t at, const std::string& what)
        : std::runtime_error(what), status(why), offset(at) {}
    ResultStatus status;
    std::size_t offset;
};

/// Reads the little-endian stream encoding from a block of bytes, checking every length
/// against what remains before using it.
class StreamReader {
  public:
    static constexpr std::uint32_t kCurrentVersion = 0x0101;
    static constexpr std::uint32_t kShortStringVersion = 0x0100;

    explicit StreamReader(std::string_view data) : data_(data) {}

    /// Reads ':' and the stream version; a version newer than kCurrentVersion is refused.
    void readHeader();
    std::uint32_t streamVersion() const { return version_; }

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    bool bool32() { return u32() != 0; }
    /// A string with a 32-bit length (one byte in old streams); a null string reads as empty.
    std::string str();
    Point point();
    Size size();
    ColorRef colour() { return u32(); }
    FontDescr font();
    /// n raw bytes.
    std::string_view bytes(std::size_t n);
    void expectByte(std::uint8_t expected, const char* what);

    /// The next byte, not taken; there must be one.
    std::uint8_t peek() const { return static_cast<std::uint8_t>(data_[pos_]); }
    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void failShort() const;

  private:
    void need(std::size_t n) const;

    std::string_view data_;
    std::size_t pos_ = 0;
    std::uint32_t version_ = kCurrentVersion;
};

} // namespace orbicle
