/*
 * Decides whether a recognition-pattern letter matches a sequence letter, with ASCII case folding
 * and ambiguity codes. SiteLetterTable stores that answer for all 256 × 256 byte pairs as bits in
 * a table built once, on first use.
 */
#include "core/analysis/site_letters.h"

#include <cstring>

namespace orbicle {

namespace {

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

/// The sequence letters an ambiguity code matches besides itself; null for other letters.
const char* codeAlsoMatches(char upperPatternLetter) {
    switch (upperPatternLetter) {
    case 'B':
        return "CGTUYKS";
    case 'D':
        return "AGTURKW";
    case 'H':
        return "ACTUYMW";
    case 'K':
        return "GTU";
    case 'M':
        return "AC";
    case 'R':
        return "AG";
    case 'S':
        return "CG";
    case 'V':
        return "ACGRMS";
    case 'W':
        return "ATU";
    case 'Y':
        return "CTU";
    default:
        return nullptr;
    }
}

} // namespace

bool siteLetterMatches(char patternLetter, char sequenceLetter) {
    const char p = asciiUpper(patternLetter);
    const char s = asciiUpper(sequenceLetter);
    if (p == 'N' || s == p)
        return true;
    const char* also = codeAlsoMatches(p);
    // A '\0' must be refused here, since strchr would find the string's terminator and report a
    // match.
    return also != nullptr && s != '\0' && std::strchr(also, s) != nullptr;
}

const SiteLetterTable& SiteLetterTable::instance() {
    // A function-local static, so the 65,536 checks run only on the first call.
    static const SiteLetterTable table;
    return table;
}

SiteLetterTable::SiteLetterTable() {
    for (int p = 0; p < 256; ++p)
        for (int s = 0; s < 256; ++s)
            if (siteLetterMatches(static_cast<char>(p), static_cast<char>(s)))
                rows_[p][s >> 6] |= std::uint64_t(1) << (s & 63);
}

} // namespace orbicle
