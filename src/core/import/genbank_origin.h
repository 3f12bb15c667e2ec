#pragma once

#include "core/import/genbank_warning_list.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// Reads the sequence lines of a GenBank record into its bases. A line is its base number
/// (the count of the bases before it plus one) followed by bases in groups of ten. The bases
/// kept are the letters of "ACGTURYMKSWBDHVN" in either case. The reader tells the user about
/// every line that does not fit: other characters (left out), a line without its number (left
/// out), a number that does not follow the bases before it, a group longer than ten.
///
/// After a "^^" line (the caret variant) lines need no number: their bases are all taken.
class GenBankOrigin {
  public:
    /// Reads into `bases`, which is made room for `expected` bases at once.
    GenBankOrigin(std::string& bases, GenBankWarningList& warnings, bool numbered,
                  std::size_t expected);

    void readLine(std::string_view line, std::int64_t number);
    /// Gives `bases` the length of what was read.
    void finish();

  private:
    void checkNumber(std::int64_t lineNumber, std::int64_t baseNumber);
    void reportLine(std::int64_t lineNumber, std::string_view text, std::size_t longestGroup);

    std::string& bases_;
    GenBankWarningList& warnings_;
    bool numbered_;
    std::size_t written_ = 0; ///< bases read; bases_ is longer while reading
    std::int64_t shift_ = 0;  ///< base number less the bases before, as last reported
};

} // namespace orbicle
