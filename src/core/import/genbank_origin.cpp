/*
 * Copies the bases of GenBank sequence lines into the caller's string, which stays longer than the
 * bases while reading; written_ marks where the read bases end. Each readLine call skips leading
 * blanks and checks the base number. It then copies the rest by a fast path for clean groups of
 * ten, or by a slower pass that keeps only base letters and notes other characters. finish must
 * come last to cut the string to written_.
 */
#include "core/import/genbank_origin.h"

#include "core/import/base_letters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace orbicle {

namespace {

constexpr std::size_t kGroupSize = 10;
constexpr std::size_t kStrangeShown = 10;
// Twelve digits stay below 10^12, so the base number cannot overflow int64; further digits are
// read past but not added.
constexpr int kMaxNumberDigits = 12;
constexpr std::size_t kLineRoom = 256;

enum CharKind : std::uint8_t { kOther = 0, kBase = 1, kBlank = 2 };

struct CharKinds {
    std::uint8_t kind[256] = {};
    constexpr CharKinds() {
        for (char c : kBaseLetters)
            kind[static_cast<unsigned char>(c)] = kBase;
        kind[static_cast<unsigned char>(' ')] = kBlank;
        kind[static_cast<unsigned char>('\t')] = kBlank;
    }
};

constexpr CharKinds kKinds;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Printable ASCII is shown as is and every other byte as \x with two hex digits, so a warning
// never carries control bytes.
std::string printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F) {
            shown.push_back(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown.push_back(kHex[code >> 4]);
            shown.push_back(kHex[code & 0x0F]);
        }
    }
    return shown;
}

/// Copies the bases of a well-formed line, each group a space and at most ten bases, and
/// returns how many; npos (with `out` in any state) when the line is not made so.
std::size_t copyGroups(std::string_view text, char* out) {
    const auto kind = [&text](std::size_t at) {
        return kKinds.kind[static_cast<unsigned char>(text[at])];
    };
    std::size_t kept = 0;
    std::size_t at = 0;
    // Whole groups: ten lookups without a loop, ten bytes copied at once.
    while (at + 1 + kGroupSize <= text.size()) {
        // kBase is 1 and kBlank 2, so a single blank (1&2 is 0) or other character (kind 0) among
        // the ten makes the result differ from kBase.
        const std::uint8_t all = kind(at + 1) & kind(at + 2) & kind(at + 3) & kind(at + 4) &
                                 kind(at + 5) & kind(at + 6) & kind(at + 7) & kind(at + 8) &
                                 kind(at + 9) & kind(at + 10);
        // A line without a number starts at a base, not a space, so it always leaves here for the
        // slow path.
        if (text[at] != ' ' || all != kBase)
            return std::string_view::npos;
        std::memcpy(out + kept, text.data() + at + 1, kGroupSize);
        kept += kGroupSize;
        at += 1 + kGroupSize;
    }
    // The last group, shorter.
    if (at == text.size())
        return kept;
    if (text[at] != ' ')
        return std::string_view::npos;
    for (std::size_t k = at + 1; k < text.size(); ++k) {
        if (kind(k) != kBase)
            return std::string_view::npos;
        out[kept++] = text[k];
    }
    return kept;
}

} // namespace

GenBankOrigin::GenBankOrigin(std::string& bases, GenBankWarningList& warnings, bool numbered,
                             std::size_t expected)
    : bases_(bases), warnings_(warnings), numbered_(numbered) {
    // Room for one line more than expected: a line is copied whole before its bases are
    // counted.
    bases_.resize(expected + kLineRoom);
}

void GenBankOrigin::finish() {
    bases_.resize(written_);
    // The string shrinks only when more than a quarter is spare: 1000 bases in a capacity of 1300
    // (over 1250) shrink, in 1200 they do not.
    if (bases_.capacity() > written_ + written_ / 4)
        bases_.shrink_to_fit();
}

void GenBankOrigin::readLine(std::string_view line, std::int64_t number) {
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size && kKinds.kind[static_cast<unsigned char>(line[i])] == kBlank)
        ++i;
    if (i == size)
        return;
    // Example: "    61 acgtacgtac" gives baseNumber 61 and leaves i on the space before the first
    // group.
    if (isDigit(line[i])) {
        std::int64_t baseNumber = 0;
        int digits = 0;
        for (; i < size && isDigit(line[i]); ++i)
            if (++digits <= kMaxNumberDigits)
                baseNumber = baseNumber * 10 + (line[i] - '0');
        if (baseNumber == 0) {
            warnings_.add(number, "a sequence line numbered 0 is left out");
            return;
        }
        checkNumber(number, baseNumber);
    } else if (numbered_) {
        warnings_.add(number, "a sequence line without its base number is left out");
        return;
    }
    // The slow path writes every character of rest, bases or not, so there must be room for the
    // whole rest. Growing to at least twice the size keeps resizes rare.
    if (bases_.size() < written_ + (size - i))
        bases_.resize(std::max(written_ + (size - i), 2 * bases_.size()));
    char* out = bases_.data() + written_;
    const std::string_view rest = line.substr(i);
    const std::size_t fast = copyGroups(rest, out);
    if (fast != std::string_view::npos) {
        written_ += fast;
        return;
    }
    // Not groups of ten bases: every character is copied and the bases kept.
    std::size_t kept = 0;
    std::size_t run = 0;
    std::size_t longestGroup = 0;
    bool strange = false;
    for (const char c : rest) {
        const std::uint8_t kind = kKinds.kind[static_cast<unsigned char>(c)];
        const bool base = kind == kBase;
        // Each character is written at out[kept], but kept only moves past bases, so the next
        // character overwrites a blank or strange one.
        out[kept] = c;
        kept += base ? 1 : 0;
        run = base ? run + 1 : 0;
        longestGroup = std::max(longestGroup, run);
        strange = strange || kind == kOther;
    }
    written_ += kept;
    // Without numbers (after "^^") a long group is not reported, only characters that are neither
    // bases nor blanks.
    if (strange || (numbered_ && longestGroup > kGroupSize))
        reportLine(number, rest, longestGroup);
}

void GenBankOrigin::checkNumber(std::int64_t lineNumber, std::int64_t baseNumber) {
    // A warning is given only when the offset changes. After 60 bases a line numbered 61 gives
    // shift 0 and no warning. A line numbered 71 gives 10 and one warning, and a line numbered 81
    // after 70 bases gives 10 again and stays quiet.
    const std::int64_t shift = baseNumber - 1 - static_cast<std::int64_t>(written_);
    if (shift == shift_)
        return;
    shift_ = shift;
    warnings_.add(lineNumber, "the sequence line numbered " + std::to_string(baseNumber) +
                                  " follows base " + std::to_string(written_) +
                                  ": bases are missing or left over before it");
}

void GenBankOrigin::reportLine(std::int64_t lineNumber, std::string_view text,
                               std::size_t longestGroup) {
    std::string strange;
    // At most ten strange characters are shown; when there are any, the long-group warning is not
    // given for the same line.
    for (char c : text)
        if (kKinds.kind[static_cast<unsigned char>(c)] == kOther && strange.size() < kStrangeShown)
            strange.push_back(c);
    if (!strange.empty())
        warnings_.add(lineNumber, "characters that are no bases are left out of the sequence: \"" +
                                      printable(strange) + "\"");
    else
        warnings_.add(lineNumber, "a group of " + std::to_string(longestGroup) +
                                      " bases where the sequence is written in groups of ten");
}

} // namespace orbicle
