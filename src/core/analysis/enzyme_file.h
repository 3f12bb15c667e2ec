#pragma once

#include "core/model/result.h"

#include <string>
#include <string_view>

namespace orbicle {

class EnzymeList;

/// The enzyme list file: an optional stream header (':' and a 32-bit version), the record
/// count, then the records back to back: name and site as strings, cutOffset and siteLength
/// as 16-bit, userDefined as 32-bit, twinIndex as 16-bit (0xFFFF for none).
///
/// Implementation notes: a file whose first byte is not ':' is version 0 and has a 16-bit
/// count; versions up to 0x0100 have one-byte string lengths (0xFF for a null string), later
/// ones 32-bit lengths (0xFFFFFFFF). Records are appended to the list as they are read, and
/// reading stops at the first record that does not fit in what remains, so a truncated or
/// damaged file keeps every record read before the fault (the result then says where it
/// stopped). The count is never used to allocate. Bytes after the last record are ignored.
/// Fields are kept as stored, twinIndex included.
Result readEnzymes(std::string_view bytes, EnzymeList& list);
/// Reads the file from disk; a file failure (see Result::fileFailed) when it cannot be read.
Result readEnzymeFile(const std::string& path, EnzymeList& list);

/// The list in the current version (0x0101), in list order.
std::string writeEnzymes(const EnzymeList& list);
/// Writes the file atomically; on failure the previous file is untouched.
Result writeEnzymeFile(const std::string& path, const EnzymeList& list);

} // namespace orbicle
