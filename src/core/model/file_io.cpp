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
    if (maxBytes >= kMiB && maxBytes % kMiB == 0)
        return std::to_string(maxBytes / kMiB) + " MiB";
    return std::to_string(maxBytes) + " bytes";
}

} // namespace

FileResult checkInputFile(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return FileResult::systemFailure(FileStatus::OpenFailed, path, ENOENT);
    if (error)
        return FileResult::failure(FileStatus::OpenFailed, path, error.message());
    if (status.type() == fs::file_type::directory)
        return FileResult::systemFailure(FileStatus::Refused, path, EISDIR);
    if (status.type() != fs::file_type::regular)
        return FileResult::failure(FileStatus::Refused, path, "not a regular file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return FileResult::failure(FileStatus::OpenFailed, path, error.message());
    if (size > maxBytes)
        return FileResult::failure(FileStatus::Refused, path,
                                   "file too large (over " + sizeLimitText(maxBytes) + ")");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return FileResult::systemFailure(FileStatus::OpenFailed, path, errno);
    std::fclose(file);
    return FileResult::success(path);
}

FileResult openInputFile(std::ifstream& in, const std::string& path, std::uintmax_t maxBytes) {
    FileResult checked = checkInputFile(path, maxBytes);
    if (!checked)
        return checked;
    in.open(path, std::ios::binary);
    if (!in)
        return FileResult::systemFailure(FileStatus::OpenFailed, path, errno != 0 ? errno : EIO);
    return checked;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error,
                                         std::uintmax_t maxBytes) {
    std::ifstream in;
    const FileResult opened = openInputFile(in, path, maxBytes);
    if (!opened) {
        error = opened.reason;
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
        // The file may have grown since it was measured.
        if (data.size() > maxBytes) {
            error = "file too large (over " + sizeLimitText(maxBytes) + ")";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "read error";
        return std::nullopt;
    }
    return data;
}

FileResult writeFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    if (FileResult opened = writer.open(); !opened)
        return opened;
    writer.write(bytes);
    return writer.commit();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    const FileResult written = writeFileSafely(path, bytes);
    if (!written)
        error = written.reason;
    return bool(written);
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return fs::equivalent(first, second, error) && !error;
}

} // namespace orbicle
