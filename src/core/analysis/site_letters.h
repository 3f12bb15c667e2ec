#pragma once

#include <array>
#include <cstdint>

namespace orbicle {

/// Whether a recognition-pattern letter matches a sequence letter. Both are compared in upper
/// case; A, C, G, T, U and every other non-code letter match only themselves, the ambiguity
/// codes also match the letters they stand for (and the codes they cover), N matches any
/// character. T does not match U.
bool siteLetterMatches(char patternLetter, char sequenceLetter);

/// siteLetterMatches for every pair of bytes, as one bit per pair.
class SiteLetterTable {
  public:
    static const SiteLetterTable& instance();

    bool matches(unsigned char patternLetter, unsigned char sequenceLetter) const {
        return (rows_[patternLetter][sequenceLetter >> 6] >> (sequenceLetter & 63)) & 1u;
    }

  private:
    SiteLetterTable();
    std::array<std::array<std::uint64_t, 4>, 256> rows_{};
};

} // namespace orbicle
