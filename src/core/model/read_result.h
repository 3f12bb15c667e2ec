#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orbicle {

/// Why a read failed, by cause, so callers can tell a missing file from a damaged one.
enum class ReadStatus {
    Ok,
    OpenFailed,    ///< the file could not be opened or read from disk
    UnexpectedEnd, ///< the data ended in the middle of a record
    BadContent     ///< the data is not what the format allows
};

/// The outcome of reading a stored file. Starts failed; only a complete read sets Ok.
struct ReadResult {
    ReadStatus status = ReadStatus::BadContent;
    std::size_t offset = 0; ///< byte offset where reading stopped
    std::string message = "not read";
    std::uint32_t fileVersion = 0; ///< version of the top-level record, where the format has one

    explicit operator bool() const { return status == ReadStatus::Ok; }
    /// A one-line description for messages, with the offset for damaged data.
    std::string description() const;

    static ReadResult success(std::size_t endOffset, std::uint32_t version = 0) {
        return {ReadStatus::Ok, endOffset, "ok", version};
    }
    static ReadResult failure(ReadStatus why, std::size_t at, std::string what) {
        return {why, at, std::move(what), 0};
    }
};

} // namespace orbicle
