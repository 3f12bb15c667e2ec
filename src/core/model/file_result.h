#pragma once

#include <string>

namespace orbicle {

/// Why opening, reading or writing a file on disk failed, by cause.
enum class FileStatus {
    Ok,
    Refused,    ///< the path names something that must not be read or replaced as asked
    OpenFailed, ///< the system could not open or create the file
    WriteFailed ///< writing, flushing or putting the finished file in place failed
};

/// The outcome of a file operation: where it happened and, when it failed, why. Starts failed;
/// only a completed operation sets Ok. The reason is the operating system's own text where
/// the system gave one ("No space left on device").
struct FileResult {
    FileStatus status = FileStatus::WriteFailed;
    std::string path; ///< the file concerned
    std::string reason = "not done";

    explicit operator bool() const { return status == FileStatus::Ok; }
    /// "PATH: reason", the one line a message shows.
    std::string description() const { return path + ": " + reason; }

    static FileResult success(std::string at) { return {FileStatus::Ok, std::move(at), "ok"}; }
    static FileResult failure(FileStatus why, std::string at, std::string what) {
        return {why, std::move(at), std::move(what)};
    }
    /// A failure whose reason is the system's text for the error number.
    static FileResult systemFailure(FileStatus why, std::string at, int errorNumber);
};

} // namespace orbicle
