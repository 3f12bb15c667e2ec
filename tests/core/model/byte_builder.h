/*
 * Appends little-endian integers, length-prefixed strings and raw bytes to one growing string, so
 * tests can spell out an expected file layout by hand and either compare it with the writer's
 * output or feed it to the reader. Each method returns the builder, so calls chain in file order,
 * and bytes() hands back the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Builds little-endian test inputs by hand, independent of the writer under test.
class ByteBuilder {
  public:
    ByteBuilder& u8(std::uint8_t v) {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    // Low byte first: u16(0x0102) appends 0x02 and then 0x01, and u32 repeats the split on its two
    // halves.
    ByteBuilder& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    ByteBuilder& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    ByteBuilder& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    ByteBuilder& str(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        bytes_.append(s);
        return *this;
    }
    ByteBuilder& shortStr(std::string_view s) {
        u8(static_cast<std::uint8_t>(s.size()));
        bytes_.append(s);
        return *this;
    }
    ByteBuilder& raw(std::string_view s) {
        bytes_.append(s);
        return *this;
    }
    ByteBuilder& header(std::uint32_t version = 0x0101) { return u8(':').u32(version); }
    ByteBuilder& font(std::string_view face = "Arial", std::int32_t size = 120,
                      std::uint32_t color = 0, std::uint8_t effects = 0,
                      std::int32_t weight = 400) {
        return u32(color).str(face).i32(size).u8(effects).i32(weight);
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};
