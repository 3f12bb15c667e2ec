#include "core/export/byte_writer.h"

#include "core/export/xgraph_error.h"

#include <ostream>

namespace orbicle {

ByteWriter::ByteWriter(std::ostream& out)
    : out_(out), start_(static_cast<std::int64_t>(out.tellp())) {
    if (!out_)
        throw XGraphError::writeFailed();
}

void ByteWriter::raw(const char* data, std::size_t size) {
    out_.write(data, static_cast<std::streamsize>(size));
    if (!out_)
        throw XGraphError::writeFailed();
    written_ += size;
}

void ByteWriter::u8(std::uint8_t v) {
    const char c = static_cast<char>(v);
    raw(&c, 1);
}

void ByteWriter::u16(std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    raw(b, 2);
}

void ByteWriter::u32(std::uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    raw(b, 4);
}

void ByteWriter::bytes(std::span<const std::uint8_t> data) {
    raw(reinterpret_cast<const char*>(data.data()), data.size());
}

void ByteWriter::text(std::string_view chars) {
    raw(chars.data(), chars.size());
}

void ByteWriter::patchU32(std::uint64_t at, std::uint32_t v) {
    if (start_ < 0)
        throw XGraphError::writeFailed();
    const std::uint64_t end = written_;
    out_.seekp(start_ + static_cast<std::int64_t>(at));
    if (!out_)
        throw XGraphError::writeFailed();
    u32(v);
    out_.seekp(start_ + static_cast<std::int64_t>(end));
    if (!out_)
        throw XGraphError::writeFailed();
    written_ = end;
}

} // namespace orbicle
