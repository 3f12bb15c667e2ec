#include "core/import/genbank_origin.h"

#include <algorithm>
#include <string>

namespace orbicle {

namespace {

constexpr std::string_view kBaseLetters = "ACGTURYMKSWBDHVNacgturymkswbdhvn";
constexpr std::size_t kGroupSize = 10;
constexpr std::size_t kStrangeShown = 10;
constexpr int kMaxNumberDigits = 12;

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

} // namespace

void GenBankOrigin::readLine(std::string_view line, std::int64_t number) {
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size && kKinds.kind[static_cast<unsigned char>(line[i])] == kBlank)
        ++i;
    if (i == size)
        return;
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
    // Runs of bases are appended whole; anything else is noted.
    std::string strange;
    std::size_t longestGroup = 0;
    std::size_t runStart = i;
    for (; i < size; ++i) {
        const std::uint8_t kind = kKinds.kind[static_cast<unsigned char>(line[i])];
        if (kind == kBase)
            continue;
        if (i > runStart) {
            bases_.append(line.data() + runStart, i - runStart);
            longestGroup = std::max(longestGroup, i - runStart);
        }
        runStart = i + 1;
        if (kind == kOther && strange.size() < kStrangeShown)
            strange.push_back(line[i]);
    }
    if (size > runStart) {
        bases_.append(line.data() + runStart, size - runStart);
        longestGroup = std::max(longestGroup, size - runStart);
    }
    if (!strange.empty() || (numbered_ && longestGroup > kGroupSize))
        reportLine(number, strange, longestGroup);
}

void GenBankOrigin::checkNumber(std::int64_t lineNumber, std::int64_t baseNumber) {
    const std::int64_t shift = baseNumber - 1 - static_cast<std::int64_t>(bases_.size());
    if (shift == shift_)
        return;
    shift_ = shift;
    warnings_.add(lineNumber, "the sequence line numbered " + std::to_string(baseNumber) +
                                  " follows base " + std::to_string(bases_.size()) +
                                  ": bases are missing or left over before it");
}

void GenBankOrigin::reportLine(std::int64_t lineNumber, std::string_view strangeCharacters,
                               std::size_t longestGroup) {
    if (!strangeCharacters.empty())
        warnings_.add(lineNumber, "characters that are no bases are left out of the sequence: \"" +
                                      printable(strangeCharacters) + "\"");
    else
        warnings_.add(lineNumber, "a group of " + std::to_string(longestGroup) +
                                      " bases where the sequence is written in groups of ten");
}

} // namespace orbicle
