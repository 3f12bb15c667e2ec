#pragma once

#include "core/model/result.h"

#include <cstdint>
#include <istream>
#include <string>

namespace orbicle {

/// What format detection finds.
struct FormatDetection {
    std::int16_t format = -1;   ///< a format code, or -1 when there was no file
    std::int32_t skipLines = 0; ///< lines of mail header to skip before reading
    Result outcome;             ///< why there is no format when the file could not be read
};

/// Decides which sequence format a text stream holds, reading from its start. Reads at most a
/// few hundred lines (more while an Olsen header goes on); an undecidable text gives 0.
FormatDetection detectSequenceFormat(std::istream& in);
/// The same for a file by name; a file that cannot be opened gives format -1 and the reason.
FormatDetection detectSequenceFormat(const std::string& fileName);

} // namespace orbicle
