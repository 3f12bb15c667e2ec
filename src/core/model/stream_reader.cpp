/*
 * Decodes the little-endian stream encoding from a view over the caller's bytes, advancing pos_
 * and checking every read against what remains. A short read throws StreamError with
 * UnexpectedEnd, and malformed content throws it with BadContent; both carry an offset. readHeader
 * sets version_, which decides how str() reads lengths. Without a header, strings use the 32-bit
 * form.
 */
#include "core/model/stream_reader.h"

#include <cstdio>

namespace orbicle {

void StreamReader::need(std::size_t n) const {
    if (n > remaining())
        failShort();
}

void StreamReader::fail(const std::string& what) const {
    throw StreamError(ResultStatus::BadContent, pos_, what);
}

void StreamReader::failShort() const {
    throw StreamError(ResultStatus::UnexpectedEnd, pos_, "unexpected end of data");
}

void StreamReader::readHeader() {
    if (remaining() == 0)
        throw StreamError(ResultStatus::UnexpectedEnd, 0, "the file is empty");
    // The error's offset is one past the ':' check because u8 has already advanced.
    if (u8() != ':')
        fail("not an object stream (no stream header)");
    const std::size_t versionOffset = pos_;
    version_ = u32();
    // Older versions are accepted. The offset reported points at the version field, not past it.
    if (version_ > kCurrentVersion) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04X", unsigned(version_));
        throw StreamError(ResultStatus::BadContent, versionOffset,
                          std::string("unsupported stream version ") + text);
    }
}

std::uint8_t StreamReader::u8() {
    need(1);
    return static_cast<std::uint8_t>(data_[pos_++]);
}

std::uint16_t StreamReader::u16() {
    need(2);
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
    pos_ += 2;
    // Low byte first: the bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t StreamReader::u32() {
    need(4);
    const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
    pos_ += 4;
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::string StreamReader::str() {
    std::uint32_t length = 0;
    // In streams up to version 0x0100, a length of 0xFF marks a null string; later streams use
    // 0xFFFFFFFF for the same. For example, in a 0x0100 stream the bytes 03 'a' 'b' 'c' read
    // "abc".
    if (version_ <= kShortStringVersion) {
        length = u8();
        if (length == 0xFF)
            return {};
    } else {
        length = u32();
        if (length == 0xFFFFFFFFu)
            return {};
    }
    // bytes() checks the length before anything is copied, so an oversized length fails as
    // UnexpectedEnd.
    return std::string(bytes(length));
}

std::string_view StreamReader::bytes(std::size_t n) {
    need(n);
    std::string_view piece = data_.substr(pos_, n);
    pos_ += n;
    return piece;
}

Point StreamReader::point() {
    const std::int32_t x = i32();
    return {x, i32()};
}

Size StreamReader::size() {
    const std::int32_t cx = i32();
    return {cx, i32()};
}

FontDescr StreamReader::font() {
    FontDescr f;
    f.color = colour();
    f.faceName = str();
    f.size = i32();
    f.effects = u8();
    f.weight = i32();
    return f;
}

void StreamReader::expectByte(std::uint8_t expected, const char* what) {
    if (u8() != expected) {
        // Steps back so the error's offset names the unexpected byte itself.
        --pos_;
        fail(what);
    }
}

} // namespace orbicle
