#pragma once

#include "core/model/result.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace orbicle {

/// The largest plasmid file read: a sequence of up to 2^31 bases and its annotations.
inline constexpr std::uintmax_t kMaxPlasmidFileBytes = std::uintmax_t(1) << 31;
/// The largest sequence file read. A record cannot hold more bases than this.
inline constexpr std::uintmax_t kMaxSequenceFileBytes = std::uintmax_t(4) << 30;

/// Checks that `path` names a regular file (symbolic links followed) that this process may
/// read and that holds at most maxBytes. A directory, a device, a pipe or a socket is refused
/// before anything is read from it, so nothing waits for a pipe or reads a device without end.
Result checkInputFile(const std::string& path, std::uintmax_t maxBytes);

/// checkInputFile, then opens the file for binary reading into `in`.
Result openInputFile(std::ifstream& in, const std::string& path, std::uintmax_t maxBytes);

/// Reads a whole file that passes checkInputFile into `bytes`; the result says why when it
/// does not, or cannot be read.
Result readWholeFile(const std::string& path, std::string& bytes,
                     std::uintmax_t maxBytes = kMaxPlasmidFileBytes);

/// Reads a whole file as readWholeFile does and hands its bytes to `read`, whose result is
/// returned naming the file.
Result readFileWith(const std::string& path, std::uintmax_t maxBytes,
                    const std::function<Result(std::string_view bytes)>& read);

/// Writes the bytes through a SafeFileWriter: the file is replaced completely or not at all.
Result writeFileSafely(const std::string& path, std::string_view bytes);

/// True when both paths name one existing file, through links or other spellings.
bool isSameFile(const std::string& first, const std::string& second);

} // namespace orbicle
