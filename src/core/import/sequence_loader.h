#pragma once

#include "core/model/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

/// Detects, lists and reads a sequence file for the application: open() once, then load()
/// the entry the user picked.
class SequenceLoader {
  public:
    SequenceLoader() { reset(); }

    /// Detects the format and lists the entries. Returns the format code; below 1 is failure
    /// (-1 for an error, 0 for a format that cannot be read), and `outcome` says why.
    std::int16_t open(const std::string& path);
    /// Detects the format only, for a caller that reads the first entry and needs no list of
    /// entries (a second pass over a large file); returns as Open does, with no names and an
    /// entry count of 0.
    std::int16_t detect(const std::string& path);
    /// Reads entry `choice` (from 1). False when nothing was read; `format` then becomes -1 and
    /// `outcome` says why.
    bool load(std::int16_t choice);
    /// Zeroes the counts and releases the sequence.
    void reset();

    std::string fileName;
    std::vector<std::string> names;
    std::int16_t entryCount = 0;
    std::int32_t skipLines = 0;
    Result outcome; ///< of the last Open or Load
    std::int16_t format = 0;
    std::int32_t length = 0;
    std::string sequence;
    bool hasSequence = false;
    std::string name;
};

} // namespace orbicle
