#pragma once

#include "core/model/result.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace orbicle {

/// What reading (or listing) a sequence file gives.
struct SequenceReadResult {
    std::string sequence;     ///< the chosen entry's characters, or the listing: one name per line
    bool hasSequence = false; ///< false when no buffer came back (unreadable format, no file)
    std::int32_t length = 0;
    std::int16_t entryCount = 0;
    Result outcome;   ///< Ok, or why reading failed (sequenceErrorCode gives the code)
    std::string name; ///< the chosen entry's name, at most 255 characters
};

/// What listing the entries of a sequence file gives.
struct SequenceListing {
    std::string text; ///< each entry's name followed by a newline
    std::int16_t entryCount = 0;
    Result outcome; ///< Ok, or why listing failed
};

/// Reads entry `choice` (counted from 1) of a file in format `format`, after skipping
/// `skipLines` lines of mail header. A choice below 1 other than -1 reads the first entry; -1
/// lists the entry names instead. `inputName` names the entry of a plain file.
SequenceReadResult readSequence(std::istream& in, int choice, std::int32_t skipLines, int format,
                                const std::string& inputName = {});
SequenceReadResult readSequence(int choice, const std::string& fileName, std::int32_t skipLines,
                                int format);

SequenceListing listSequences(std::istream& in, std::int32_t skipLines, int format,
                              const std::string& inputName = {});
SequenceListing listSequences(const std::string& fileName, std::int32_t skipLines, int format);

/// The lines of a listing's text, one entry name per line.
std::vector<std::string> listingLines(const std::string& listingText);

} // namespace orbicle
