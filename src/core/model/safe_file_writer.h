#pragma once

#include "core/model/result.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace orbicle {

/// Writes one output file so that it is either replaced completely or not at all.
///
/// open() follows the target through symbolic links (the link's target is written, the link
/// stays), refuses a directory, a device, a pipe or a read-only file, and creates a
/// temporary file beside the resolved target. The content goes to the temporary by any means:
/// write(), stream(), or a writer that opens temporaryPath() itself; the temporary has the
/// permissions (and, where allowed, the owner) of the file it replaces from the start.
/// commit() flushes and syncs the temporary and renames it over the target. Whatever fails, the
/// temporary is removed and the previous file stays as it was; the result carries the system's
/// reason. A writer that is destroyed without commit() discards its temporary, and so does a
/// program stopped by a signal while the temporary exists (see temporary_file_guard.h).
class SafeFileWriter {
  public:
    explicit SafeFileWriter(std::string target);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    Result open();
    /// Appends the bytes; false once any write has failed.
    bool write(std::string_view bytes);
    /// A stream onto the temporary. A failed write sets the stream's bad bit; commit() then
    /// reports the system's reason. Seeking is supported, for formats that patch a header.
    std::ostream& stream();
    /// Where the content is written before commit(), for writers that open files by name.
    const std::string& temporaryPath() const { return temporary_; }
    /// The file that commit() replaces: the target with its symbolic links followed.
    const std::string& resolvedPath() const { return resolved_; }
    /// Ok until a write fails; then the first failure, with the system's reason.
    const Result& writeState() const { return state_; }

    Result commit();
    /// Removes the temporary; the target is left as it was.
    void discard();

  private:
    class StreamBuffer;

    Result resolveTarget();
    Result checkReplaceable() const;
    Result createTemporary();
    Result finishTemporary();
    void copyAttributesOfTarget() const;
    void recordSystemError(int errorNumber);
    bool seekTo(long offset, int origin);
    long position();

    std::string target_;
    std::string resolved_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    Result state_;
    std::unique_ptr<StreamBuffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
    bool committed_ = false;
    int guardSlot_ = -1; ///< where the signal handlers know the temporary
};

} // namespace orbicle
