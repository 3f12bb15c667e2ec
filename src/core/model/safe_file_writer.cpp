/*
 * Replaces one file so that it ends up either fully written or untouched. open() first follows the
 * target through its links, then checks that the resolved file may be replaced, then creates a
 * hidden temporary beside it. Until commit() or discard(), every write, stream and seek goes to
 * that temporary through one stdio FILE. The first failure is kept in state_, and every later
 * call, commit() included, reports that one. commit() flushes, syncs and closes the temporary,
 * renames it over the resolved path and then syncs the folder; any failure on the way removes the
 * temporary instead.
 */
#include "core/model/safe_file_writer.h"

#include "core/model/temporary_file_guard.h"

#include <cerrno>
#include <filesystem>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Gates the fsync, access, chown and folder-sync steps; without it only std::filesystem and stdio
// are used.
#define ORBICLE_POSIX_FILES 1
#endif

namespace orbicle {

namespace fs = std::filesystem;

namespace {

/// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// Number of random names tried before open() gives up with EEXIST.
constexpr int kTemporaryNameAttempts = 16;
/// Keeps the temporary's name within the usual 255-byte limit of a file name.
constexpr std::size_t kMaxNameKept = 200;

// A target with none of these bits set is refused in checkReplaceable.
constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

/// "DIR/.~1a2b3c4d.NAME": hidden, and ending in the target's own name, so that writers that
/// go by the extension see the right one.
std::string temporaryNameFor(const fs::path& resolved, unsigned token) {
    // Only the tail of an over-long name is kept, so its extension survives: a 300-byte name loses
    // its first 100 bytes.
    std::string name = resolved.filename().string();
    if (name.size() > kMaxNameKept)
        name.erase(0, name.size() - kMaxNameKept);
    char prefix[16];
    // The token becomes eight zero-padded hex digits; ".~" plus those digits plus "." is 11
    // characters, which fits the 16-byte buffer with its terminator.
    std::snprintf(prefix, sizeof prefix, ".~%08x.", token);
    // Placed in the resolved target's own folder, so the rename in commit() does not cross a file
    // system.
    return (resolved.parent_path() / (prefix + name)).string();
}

/// Makes a renamed file's directory entry durable; failures change nothing that matters.
void syncFolderOf(const std::string& path) {
#ifdef ORBICLE_POSIX_FILES
    // A bare file name has an empty parent, which stands for the current folder.
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#else
    (void)path;
#endif
}

} // namespace

/// Hands the stream's output to the writer unbuffered (the FILE buffers), so that every
/// failure is seen with its error number.
class SafeFileWriter::StreamBuffer : public std::streambuf {
  public:
    // No put area is ever set, so every character reaches overflow or xsputn at once and goes
    // straight to the FILE.
    explicit StreamBuffer(SafeFileWriter& owner) : owner_(owner) {}

  protected:
    // An eof argument is only a flush request; not_eof reports that it succeeded.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        // Returning eof on a failed write makes the ostream set its bad bit.
        return owner_.write(std::string_view(&byte, 1)) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        // All or nothing: a return of 0 for a non-empty write makes the ostream set its bad bit.
        return owner_.write(std::string_view(data, static_cast<std::size_t>(count))) ? count : 0;
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode) override {
        // Maps seekdir to the stdio origin; any direction other than beg or cur counts as end.
        const int origin = direction == std::ios_base::beg   ? SEEK_SET
                           : direction == std::ios_base::cur ? SEEK_CUR
                                                             : SEEK_END;
        // A failed seek answers -1, which the stream treats as failure; the error is already
        // recorded in state_.
        if (!owner_.seekTo(static_cast<long>(offset), origin))
            return {off_type(-1)};
        return {off_type(owner_.position())};
    }
    // An absolute position is an offset from the beginning.
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }

  private:
    SafeFileWriter& owner_;
};

// state_ starts as success; write and seek still return false until open() has set file_.
SafeFileWriter::SafeFileWriter(std::string target)
    : target_(std::move(target)), state_(Result::success(target_)) {}

// After a successful commit the temporary is cleared, so this only closes and removes an
// uncommitted temporary.
SafeFileWriter::~SafeFileWriter() {
    discard();
}

// The steps run in order, each only if the one before succeeded; a failure is also kept in state_,
// so a later write, stream or commit reports it.
Result SafeFileWriter::open() {
    Result step = resolveTarget();
    if (step)
        step = checkReplaceable();
    if (step)
        step = createTemporary();
    if (!step)
        state_ = step;
    return step;
}

Result SafeFileWriter::resolveTarget() {
    fs::path path(target_);
    for (int hops = 0;; ++hops) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        // A missing path also sets the error code, so this test comes first: a new file, or a link
        // whose target does not exist yet, is written at that path.
        if (status.type() == fs::file_type::not_found)
            break;
        if (error)
            return Result::failure(ResultStatus::OpenFailed, target_, error.message());
        if (status.type() != fs::file_type::symlink)
            break;
        // Up to kMaxLinkHops links are followed; one more gives ELOOP.
        if (hops == kMaxLinkHops)
            return Result::systemFailure(ResultStatus::OpenFailed, target_, ELOOP);
        const fs::path link = fs::read_symlink(path, error);
        if (error)
            return Result::failure(ResultStatus::OpenFailed, target_, error.message());
        // A relative link counts from the link's own folder: "out/a.gb" pointing to "b.gb" gives
        // "out/b.gb".
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    resolved_ = path.string();
    return Result::success(target_);
}

Result SafeFileWriter::checkReplaceable() const {
    std::error_code error;
    const fs::file_status status = fs::status(resolved_, error);
    if (status.type() == fs::file_type::not_found)
        return Result::success(target_);
    if (error)
        return Result::failure(ResultStatus::OpenFailed, target_, error.message());
    if (status.type() == fs::file_type::directory)
        return Result::systemFailure(ResultStatus::Refused, target_, EISDIR);
    if (status.type() != fs::file_type::regular)
        return Result::failure(ResultStatus::Refused, target_, "not a regular file");
    // A file nobody may write is kept, even where the system would let us replace it.
    if ((status.permissions() & kAnyWrite) == fs::perms::none)
        return Result::systemFailure(ResultStatus::Refused, target_, EACCES);
#ifdef ORBICLE_POSIX_FILES
    // Asks the system whether the process may write the file; its errno (EACCES, EROFS and so on)
    // becomes the reason.
    if (::access(resolved_.c_str(), W_OK) != 0)
        return Result::systemFailure(ResultStatus::Refused, target_, errno);
#endif
    return Result::success(target_);
}

Result SafeFileWriter::createTemporary() {
    std::random_device device;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string candidate = temporaryNameFor(fs::path(resolved_), device());
        // "x": create only, never open a file that is already there.
        file_ = std::fopen(candidate.c_str(), "wbx");
        if (file_ != nullptr) {
            temporary_ = candidate;
            // Registered so the signal handlers can remove the temporary; the slot is needed to
            // unregister it.
            guardSlot_ = rememberTemporaryFile(temporary_);
            // Before any content goes in, so a private file's new content stays private.
            copyAttributesOfTarget();
            return Result::success(target_);
        }
        // Any error other than a name already being taken ends the attempts at once.
        if (errno != EEXIST)
            return Result::systemFailure(ResultStatus::OpenFailed, target_, errno);
    }
    return Result::systemFailure(ResultStatus::OpenFailed, target_, EEXIST);
}

bool SafeFileWriter::write(std::string_view bytes) {
    // Once a failure is recorded, writes are refused, so the first failure stays the reported one.
    if (!state_ || file_ == nullptr)
        return false;
    if (bytes.empty())
        return true;
    // fwrite need not set errno, so it is cleared first; a short write with errno still 0 is
    // recorded as EIO.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        recordSystemError(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

std::ostream& SafeFileWriter::stream() {
    // Built once, on first use; later calls return the same stream.
    if (!stream_) {
        buffer_ = std::make_unique<StreamBuffer>(*this);
        stream_ = std::make_unique<std::ostream>(buffer_.get());
        // Without an open temporary the stream starts bad, so output sent to it is dropped.
        if (!state_ || file_ == nullptr)
            stream_->setstate(std::ios::badbit);
    }
    return *stream_;
}

bool SafeFileWriter::seekTo(long offset, int origin) {
    if (!state_ || file_ == nullptr)
        return false;
    errno = 0;
    if (std::fseek(file_, offset, origin) != 0) {
        recordSystemError(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

// -1 matches ftell's own failure value.
long SafeFileWriter::position() {
    return file_ != nullptr ? std::ftell(file_) : -1;
}

void SafeFileWriter::recordSystemError(int errorNumber) {
    // Only the first failure is kept; later ones do not overwrite it.
    if (state_)
        state_ = Result::systemFailure(ResultStatus::WriteFailed, target_, errorNumber);
}

Result SafeFileWriter::finishTemporary() {
    errno = 0;
    if (std::fflush(file_) != 0)
        recordSystemError(errno != 0 ? errno : EIO);
#ifdef ORBICLE_POSIX_FILES
    // fsync runs only while no failure is recorded, so the content is on disk before the rename
    // makes it visible.
    if (state_ && ::fsync(::fileno(file_)) != 0)
        recordSystemError(errno);
#endif
    std::FILE* file = file_;
    // Cleared before fclose because the FILE is unusable afterwards even when fclose fails, and
    // discard() must not close it again.
    file_ = nullptr;
    if (std::fclose(file) != 0)
        recordSystemError(errno != 0 ? errno : EIO);
    // Also carries any failure from earlier writes, so a single check covers the whole write.
    return state_;
}

void SafeFileWriter::copyAttributesOfTarget() const {
    std::error_code error;
    const fs::file_status status = fs::status(resolved_, error);
    // With no existing regular file the temporary keeps the mode fopen gave it.
    if (error || status.type() != fs::file_type::regular)
        return;
#ifdef ORBICLE_POSIX_FILES
    // Only a privileged user may hand the file back to its owner; others keep their own.
    struct stat info {};
    // chown is tried only when the owner or group differs from the process's own; its result is
    // ignored.
    if (::stat(resolved_.c_str(), &info) == 0 &&
        (info.st_uid != ::geteuid() || info.st_gid != ::getegid()))
        (void)::chown(temporary_.c_str(), info.st_uid, info.st_gid);
#endif
    // After the owner, since handing a file over may clear its set-id bits.
    fs::permissions(temporary_, status.permissions() & fs::perms::mask, error);
}

Result SafeFileWriter::commit() {
    // A second commit, or one without open(), reports "not open" unless an earlier failure is
    // already recorded.
    if (file_ == nullptr || committed_) {
        discard();
        return state_ ? Result::failure(ResultStatus::WriteFailed, target_, "not open") : state_;
    }
    if (!finishTemporary()) {
        discard();
        return state_;
    }
    // rename replaces resolved_ in one step, so readers see either the old file or the new one.
    if (std::rename(temporary_.c_str(), resolved_.c_str()) != 0) {
        recordSystemError(errno);
        discard();
        return state_;
    }
    // Marked committed and unregistered before the temporary's name is cleared, so the
    // destructor's discard() leaves the new file alone.
    committed_ = true;
    forgetTemporaryFile(guardSlot_);
    guardSlot_ = -1;
    temporary_.clear();
    // After the rename, so the new directory entry survives a crash.
    syncFolderOf(resolved_);
    return Result::success(target_);
}

void SafeFileWriter::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty() && !committed_) {
        // The result of remove is ignored; the target is never touched here.
        std::remove(temporary_.c_str());
        forgetTemporaryFile(guardSlot_);
        guardSlot_ = -1;
        temporary_.clear();
    }
}

} // namespace orbicle
