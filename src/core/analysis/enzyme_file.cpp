/*
 * Reads and writes the binary enzyme list. readEnzymes drives an EnzymeFileCursor: the header
 * fixes the version, and the version sets the width of the record count and of every string
 * length. readRecord then takes each record's fields in a fixed order, and each record is appended
 * to the list. writeEnzymes emits the same fields in the same order through StreamWriter.
 */
#include "core/analysis/enzyme_file.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/file_io.h"
#include "core/model/stream_writer.h"

#include <cstdint>
#include <limits>

namespace orbicle {

namespace {

constexpr std::uint32_t kLastShortStringVersion = 0x0100;
// Upper bound, 256 MiB, on the bytes passed to readFileWith for an enzyme file.
constexpr std::size_t kMaxEnzymeFileBytes = std::size_t(256) << 20;

/// A little-endian cursor that reports running out of data instead of reading past it.
class EnzymeFileCursor {
  public:
    explicit EnzymeFileCursor(std::string_view data) : data_(data) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    std::uint32_t version() const { return version_; }

    // Without a leading ':' nothing is consumed, so the first bytes are read as the count; a ':'
    // followed by fewer than four bytes fails.
    bool header() {
        if (remaining() > 0 && data_[pos_] == ':') {
            ++pos_;
            return u32(version_);
        }
        version_ = 0;
        return true;
    }

    bool u16(std::uint16_t& v) {
        if (remaining() < 2)
            return false;
        // Little endian: bytes 0x34 0x12 give 0x1234.
        v = static_cast<std::uint16_t>(byteAt(0) | (byteAt(1) << 8));
        pos_ += 2;
        return true;
    }

    bool u32(std::uint32_t& v) {
        if (remaining() < 4)
            return false;
        v = std::uint32_t(byteAt(0)) | (std::uint32_t(byteAt(1)) << 8) |
            (std::uint32_t(byteAt(2)) << 16) | (std::uint32_t(byteAt(3)) << 24);
        pos_ += 4;
        return true;
    }

    // The null-length value reads as an empty string, so after reading a null string cannot be
    // told from an empty one.
    bool str(std::string& s) {
        std::uint32_t length = 0;
        if (version_ <= kLastShortStringVersion) {
            if (remaining() < 1)
                return false;
            length = byteAt(0);
            ++pos_;
            if (length == 0xFF) {
                s.clear();
                return true;
            }
        } else {
            if (!u32(length))
                return false;
            if (length == 0xFFFFFFFFu) {
                s.clear();
                return true;
            }
        }
        // The length is compared with what remains after its prefix, so a damaged length fails
        // instead of reading past the data.
        if (length > remaining())
            return false;
        s.assign(data_.substr(pos_, length));
        pos_ += length;
        return true;
    }

  private:
    // Does no bounds check of its own; every caller tests remaining() first.
    unsigned byteAt(std::size_t i) const { return static_cast<unsigned char>(data_[pos_ + i]); }

    std::string_view data_;
    std::size_t pos_ = 0;
    std::uint32_t version_ = 0;
};

// The field order must match writeEnzymes. The stored 16-bit twin is taken as signed, so 0xFFFF
// comes back as -1.
bool readRecord(EnzymeFileCursor& in, Enzyme& e) {
    std::uint16_t twin = 0;
    std::uint32_t userDefined = 0;
    if (!in.str(e.name) || !in.str(e.site) || !in.u16(e.cutOffset) || !in.u16(e.siteLength) ||
        !in.u32(userDefined) || !in.u16(twin))
        return false;
    e.userDefined = userDefined != 0;
    e.twinIndex = static_cast<std::int16_t>(twin);
    return true;
}

} // namespace

Result readEnzymes(std::string_view bytes, EnzymeList& list) {
    EnzymeFileCursor in(bytes);
    // Checked first so that empty data gets its own message; header() alone would accept it as
    // version 0.
    if (bytes.empty())
        return Result::failure(ResultStatus::UnexpectedEnd, 0, "empty enzyme file");
    if (!in.header())
        return Result::failure(ResultStatus::UnexpectedEnd, in.offset(),
                               "enzyme file ends in its header");
    std::uint32_t count = 0;
    if (in.version() == 0) {
        std::uint16_t shortCount = 0;
        if (!in.u16(shortCount))
            return Result::failure(ResultStatus::UnexpectedEnd, in.offset(),
                                   "enzyme file ends before its record count");
        count = shortCount;
    } else if (!in.u32(count)) {
        return Result::failure(ResultStatus::UnexpectedEnd, in.offset(),
                               "enzyme file ends before its record count");
    }
    // Records already added stay in the list when a later one fails, and the failure points at the
    // first byte of the failing record.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t recordStart = in.offset();
        Enzyme e;
        if (!readRecord(in, e))
            return Result::failure(ResultStatus::UnexpectedEnd, recordStart,
                                   "enzyme file ends in record " + std::to_string(i + 1) + " of " +
                                       std::to_string(count));
        list.add(std::move(e));
    }
    // On success, reports the number of bytes consumed and the version read.
    return Result::success(in.offset(), in.version());
}

Result readEnzymeFile(const std::string& path, EnzymeList& list) {
    return readFileWith(path, kMaxEnzymeFileBytes,
                        [&](std::string_view bytes) { return readEnzymes(bytes, list); });
}

std::string writeEnzymes(const EnzymeList& list) {
    StreamWriter out;
    out.header();
    out.u32(static_cast<std::uint32_t>(list.count()));
    for (std::size_t i = 0; i < list.count(); ++i) {
        const Enzyme& e = list.at(i);
        out.str(e.name);
        out.str(e.site);
        out.u16(e.cutOffset);
        out.u16(e.siteLength);
        out.bool32(e.userDefined);
        // A twinIndex of -1 is cast to 0xFFFF, which readRecord turns back into -1.
        out.u16(static_cast<std::uint16_t>(e.twinIndex));
    }
    return out.take();
}

Result writeEnzymeFile(const std::string& path, const EnzymeList& list) {
    return writeFileSafely(path, writeEnzymes(list));
}

} // namespace orbicle
