#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {

/// Why reading or writing failed, by cause, so that callers can tell a file they could not use
/// from data that was read and found wanting, and say which.
enum class ResultStatus {
    Ok,
    NotDone,       ///< nothing has set the result yet
    OpenFailed,    ///< the file could not be opened or read from disk
    Refused,       ///< the path names something that must not be read or replaced as asked
    WriteFailed,   ///< writing, flushing or putting the finished file in place failed
    UnexpectedEnd, ///< the data ended before what the format requires
    BadContent,    ///< the data is not what the format allows
    OutOfMemory,   ///< the data needs more memory than the program can have
    Unsupported    ///< the data, or what was asked of it, has a form this program cannot handle
};

/// The outcome of reading or writing a file or a block of data: the status, the reason in
/// words and the place (the file, and the byte offset or line where reading stopped, where
/// known). Starts failed; only a completed operation sets Ok. Where the system gave a reason,
/// the reason is the system's own text ("No space left on device").
struct Result {
    ResultStatus status = ResultStatus::NotDone;
    std::string reason = "not done";
    std::string path;                    ///< the file concerned; empty for data in memory
    std::optional<std::uint64_t> offset; ///< byte offset where reading stopped
    std::optional<std::int64_t> line;    ///< line where reading stopped, counted from 1
    std::uint32_t fileVersion = 0; ///< version of the top-level record, where the format has one
    /// What a completed read left out or put right, one sentence each, for the user to see.
    std::vector<std::string> warnings;

    explicit operator bool() const { return status == ResultStatus::Ok; }
    /// The file itself could not be used (not opened, refused or not written), as opposed to
    /// data that was read and found wanting.
    bool fileFailed() const;
    /// For a failure, the reason with the place in the data where it is known ("... at line
    /// 12", else "... at byte 40"); otherwise the reason alone.
    std::string reasonWithPlace() const;
    /// "PATH: " and reasonWithPlace(), or reasonWithPlace() alone for data in memory: the one
    /// line a message shows.
    std::string description() const;

    /// A completed read that ended at `endOffset`, of a record in `version` where it has one.
    static Result success(std::uint64_t endOffset = 0, std::uint32_t version = 0) {
        Result done;
        done.status = ResultStatus::Ok;
        done.reason = "ok";
        done.offset = endOffset;
        done.fileVersion = version;
        return done;
    }
    /// A completed operation on the file `at`.
    static Result success(std::string at) {
        Result done = success();
        done.path = std::move(at);
        return done;
    }
    /// A failure without a place.
    static Result failure(ResultStatus why, std::string what) {
        Result failed;
        failed.status = why;
        failed.reason = std::move(what);
        return failed;
    }
    /// Data found wanting at byte offset `at`.
    static Result failure(ResultStatus why, std::uint64_t at, std::string what) {
        Result failed = failure(why, std::move(what));
        failed.offset = at;
        return failed;
    }
    /// The file `at` could not be used as asked.
    static Result failure(ResultStatus why, std::string at, std::string what) {
        Result failed = failure(why, std::move(what));
        failed.path = std::move(at);
        return failed;
    }
    /// A failure on the file `at` whose reason is the system's text for the error number.
    static Result systemFailure(ResultStatus why, std::string at, int errorNumber);
};

// The names that file operations had before reads and writes shared one result; kept until
// the map drawing and export code moves to Result.
using FileResult = Result;
using FileStatus = ResultStatus;

} // namespace orbicle
