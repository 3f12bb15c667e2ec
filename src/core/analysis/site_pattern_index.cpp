#include "core/analysis/site_pattern_index.h"

#include "core/analysis/site_letters.h"
#include "core/analysis/site_search_text.h"

#include <algorithm>
#include <array>

namespace orbicle {

namespace {

constexpr std::uint32_t kWordCount = 1u << (2 * SitePatternIndex::kWindow);
constexpr std::uint32_t kWordMask = kWordCount - 1;
constexpr std::uint8_t kOtherLetter = 4;
constexpr std::uint32_t kMaxAnchorOffset = 255;
constexpr char kBases[4] = {'A', 'C', 'G', 'T'};

/// 0-3 for A, C, G, T in either case, kOtherLetter for every other byte.
const std::array<std::uint8_t, 256>& baseCodes() {
    static const std::array<std::uint8_t, 256> codes = [] {
        std::array<std::uint8_t, 256> c{};
        c.fill(kOtherLetter);
        for (std::uint8_t b = 0; b < 4; ++b) {
            c[static_cast<unsigned char>(kBases[b])] = b;
            c[static_cast<unsigned char>(kBases[b] - 'A' + 'a')] = b;
        }
        return c;
    }();
    return codes;
}

/// The plain bases (as a 4-bit set) a pattern letter matches.
std::uint8_t baseSet(char patternLetter) {
    const SiteLetterTable& letters = SiteLetterTable::instance();
    std::uint8_t set = 0;
    for (std::uint8_t b = 0; b < 4; ++b)
        if (letters.matches(static_cast<unsigned char>(patternLetter),
                            static_cast<unsigned char>(kBases[b])))
            set |= std::uint8_t(1u << b);
    return set;
}

/// The base set at window place j of a window starting at offset in the pattern; places
/// past the end of the pattern take any base.
std::uint8_t windowSet(const std::string& pattern, std::size_t offset, int j) {
    const std::size_t at = offset + std::size_t(j);
    return at < pattern.size() ? baseSet(pattern[at]) : std::uint8_t(0xF);
}

int popcount4(std::uint8_t set) {
    return (set & 1) + ((set >> 1) & 1) + ((set >> 2) & 1) + ((set >> 3) & 1);
}

using WindowSets = std::array<std::uint8_t, SitePatternIndex::kWindow>;

WindowSets windowSets(const std::string& pattern, std::size_t offset) {
    WindowSets sets{};
    for (int j = 0; j < SitePatternIndex::kWindow; ++j)
        sets[std::size_t(j)] = windowSet(pattern, offset, j);
    return sets;
}

/// Calls f with the 2-bit code of every plain word the window sets allow.
template <typename F>
void forEachWord(const WindowSets& sets, F&& f, int j = 0, std::uint32_t word = 0) {
    if (j == SitePatternIndex::kWindow) {
        f(word);
        return;
    }
    for (std::uint32_t b = 0; b < 4; ++b)
        if (sets[std::size_t(j)] & (1u << b))
            forEachWord(sets, f, j + 1, (word << 2) | b);
}

} // namespace

SitePatternIndex::SitePatternIndex(std::vector<std::string> patterns, bool useTable)
    : patterns_(std::move(patterns)), anchorOf_(patterns_.size(), 0) {
    if (!useTable) {
        for (std::uint32_t p = 0; p < patterns_.size(); ++p)
            everywhere_.push_back(p);
        return;
    }
    for (std::uint32_t p = 0; p < patterns_.size(); ++p) {
        const Anchor anchor = bestAnchor(patterns_[p]);
        if (anchor.words > kMaxWords) {
            everywhere_.push_back(p);
            continue;
        }
        anchored_.push_back(p);
        anchorOf_[p] = anchor.offset;
        maxAnchor_ = std::max(maxAnchor_, anchor.offset);
    }
    // Count the words per bucket, turn the counts into bucket starts, then fill each bucket
    // moving its start along; the starts then stand one bucket on and are shifted back.
    wordStart_.assign(kWordCount + 1, 0);
    for (std::uint32_t p : anchored_)
        forEachWord(windowSets(patterns_[p], anchorOf_[p]),
                    [&](std::uint32_t w) { ++wordStart_[w + 1]; });
    for (std::uint32_t w = 0; w < kWordCount; ++w)
        wordStart_[w + 1] += wordStart_[w];
    words_.assign(wordStart_[kWordCount], 0);
    for (std::uint32_t p : anchored_) {
        const std::uint32_t entry = (p << 8) | anchorOf_[p];
        forEachWord(windowSets(patterns_[p], anchorOf_[p]),
                    [&](std::uint32_t w) { words_[wordStart_[w]++] = entry; });
    }
    for (std::uint32_t w = kWordCount; w > 0; --w)
        wordStart_[w] = wordStart_[w - 1];
    wordStart_[0] = 0;
}

SitePatternIndex::Anchor SitePatternIndex::bestAnchor(const std::string& pattern) const {
    const std::size_t lastOffset =
        pattern.size() > std::size_t(kWindow)
            ? std::min<std::size_t>(pattern.size() - kWindow, kMaxAnchorOffset)
            : 0;
    Anchor best{kWordCount + 1, 0};
    for (std::size_t offset = 0; offset <= lastOffset; ++offset) {
        std::uint32_t words = 1;
        for (int j = 0; j < kWindow; ++j)
            words *= std::uint32_t(popcount4(windowSet(pattern, offset, j)));
        if (words < best.words)
            best = {words, static_cast<std::uint32_t>(offset)};
    }
    return best;
}

void SitePatternIndex::scan(const SiteSearchText& text, const PositionSink& sink) const {
    const std::int64_t length = text.length();
    if (length <= 0 || patterns_.empty())
        return;
    const unsigned char* data = text.data();
    const auto& codes = baseCodes();
    const SiteLetterTable& letters = SiteLetterTable::instance();

    std::size_t ringSize = 1;
    while (ringSize <= maxAnchor_)
        ringSize <<= 1;
    const std::size_t ringMask = ringSize - 1;
    std::vector<std::vector<std::uint32_t>> ring(ringSize);

    auto matchesAt = [&](std::uint32_t p, std::int64_t pos) {
        const std::string& pattern = patterns_[p];
        if (!text.fits(static_cast<std::int32_t>(pos), pattern.size()))
            return false;
        const unsigned char* at = data + pos;
        for (std::size_t j = 0; j < pattern.size(); ++j)
            if (!letters.matches(static_cast<unsigned char>(pattern[j]), at[j]))
                return false;
        return true;
    };
    auto finish = [&](std::int64_t pos) {
        std::vector<std::uint32_t>& found = ring[std::size_t(pos) & ringMask];
        for (std::uint32_t p : everywhere_)
            if (matchesAt(p, pos))
                found.push_back(p);
        if (!found.empty()) {
            sink(static_cast<std::int32_t>(pos), found);
            found.clear();
        }
    };

    if (anchored_.empty()) {
        for (std::int64_t pos = 0; pos < length; ++pos)
            finish(pos);
        return;
    }
    std::uint32_t word = 0;
    std::int64_t lastOther = -1;
    for (std::int64_t j = 0; j < kWindow - 1; ++j) {
        const std::uint8_t c = codes[data[j]];
        word = (word << 2) | (c & 3u);
        if (c == kOtherLetter)
            lastOther = j;
    }
    const std::int64_t windows = length + std::int64_t(maxAnchor_);
    for (std::int64_t i = 0; i < windows; ++i) {
        const std::int64_t j = i + kWindow - 1;
        const std::uint8_t c = codes[data[j]];
        word = ((word << 2) | (c & 3u)) & kWordMask;
        if (c == kOtherLetter)
            lastOther = j;
        if (lastOther >= i) {
            for (std::uint32_t p : anchored_) {
                const std::int64_t pos = i - std::int64_t(anchorOf_[p]);
                if (pos >= 0 && pos < length && matchesAt(p, pos))
                    ring[std::size_t(pos) & ringMask].push_back(p);
            }
        } else {
            for (std::uint32_t e = wordStart_[word]; e < wordStart_[word + 1]; ++e) {
                const std::uint32_t p = words_[e] >> 8;
                const std::int64_t pos = i - std::int64_t(words_[e] & 0xFFu);
                if (pos >= 0 && pos < length && matchesAt(p, pos))
                    ring[std::size_t(pos) & ringMask].push_back(p);
            }
        }
        const std::int64_t done = i - std::int64_t(maxAnchor_);
        if (done >= 0)
            finish(done);
    }
}

} // namespace orbicle
