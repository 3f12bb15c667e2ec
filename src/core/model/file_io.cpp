/*
 * Guards reading input files and routes writes through SafeFileWriter, turning filesystem and
 * stream errors into Result values that carry the path. checkInputFile refuses missing paths,
 * directories, non-regular files and files over the size limit, and tests that the file can be
 * opened. openInputFile and readWholeFile build on that check, and readFileWith hands the whole
 * contents to a parser callback.
 */
#include "core/model/file_io.h"

#include "core/model/safe_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace orbicle {

namespace fs = std::filesystem;

namespace {

std::string sizeLimitText(std::uintmax_t maxBytes) {
    constexpr std::uintmax_t kMiB = std::uintmax_t(1) << 20;
    // Example: 67108864 bytes prints as "64 MiB", while 1000 bytes prints as "1000 bytes" because
    // it is not a whole number of MiB.
    if (maxBytes >= kMiB && maxBytes % kMiB == 0)
        return std::to_string(maxBytes / kMiB) + " MiB";
    return std::to_string(maxBytes) + " bytes";
}

} // namespace

Result checkInputFile(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // The type is tested before the error code, so a missing file is reported as ENOENT rather
    // than with the general error message.
    if (status.type() == fs::file_type::not_found)
        return Result::systemFailure(ResultStatus::OpenFailed, path, ENOENT);
    if (error)
        return Result::failure(ResultStatus::OpenFailed, path, error.message());
    if (status.type() == fs::file_type::directory)
        return Result::systemFailure(ResultStatus::Refused, path, EISDIR);
    if (status.type() != fs::file_type::regular)
        return Result::failure(ResultStatus::Refused, path, "not a regular file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return Result::failure(ResultStatus::OpenFailed, path, error.message());
    if (size > maxBytes)
        return Result::failure(ResultStatus::Refused, path,
                               "file too large (over " + sizeLimitText(maxBytes) + ")");
    // Opened and closed at once only to learn whether it can be read, so a permission problem is
    // reported with its errno.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return Result::systemFailure(ResultStatus::OpenFailed, path, errno);
    std::fclose(file);
    return Result::success(path);
}

Result openInputFile(std::ifstream& in, const std::string& path, std::uintmax_t maxBytes) {
    Result checked = checkInputFile(path, maxBytes);
    if (!checked)
        return checked;
    in.open(path, std::ios::binary);
    // errno may not be set by the stream, so EIO stands in for an unknown cause.
    if (!in)
        return Result::systemFailure(ResultStatus::OpenFailed, path, errno != 0 ? errno : EIO);
    return checked;
}

Result readWholeFile(const std::string& path, std::string& bytes, std::uintmax_t maxBytes) {
    bytes.clear();
    std::ifstream in;
    const Result opened = openInputFile(in, path, maxBytes);
    if (!opened)
        return opened;
    char buffer[65536];
    // The last read comes up short and sets eof and fail, which ends the loop; gcount still gives
    // the bytes that read delivered.
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The file may have grown since it was measured.
        if (bytes.size() > maxBytes) {
            bytes.clear();
            return Result::failure(ResultStatus::Refused, path,
                                   "file too large (over " + sizeLimitText(maxBytes) + ")");
        }
    }
    // Only bad() marks a real read error; the eof and fail that end every read are normal.
    if (in.bad()) {
        bytes.clear();
        return Result::failure(ResultStatus::OpenFailed, path, "read error");
    }
    return opened;
}

Result readFileWith(const std::string& path, std::uintmax_t maxBytes,
                    const std::function<Result(std::string_view bytes)>& read) {
    std::string bytes;
    if (Result opened = readWholeFile(path, bytes, maxBytes); !opened)
        return opened;
    Result done = read(bytes);
    // The parser's result is given the path, so its messages name the file.
    done.path = path;
    return done;
}

Result writeFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    if (Result opened = writer.open(); !opened)
        return opened;
    writer.write(bytes);
    // The result of commit is returned, so a failure while finishing the file is reported.
    return writer.commit();
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    // Any error, including a path that does not exist, makes the answer false.
    return fs::equivalent(first, second, error) && !error;
}

} // namespace orbicle
