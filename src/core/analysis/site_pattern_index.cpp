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

bool isAnyLetter(char patternLetter) {
    return patternLetter == 'N' || patternLetter == 'n';
}

} // namespace

/// The state of one scan: the hits found so far and, for windows that hold characters other
/// than A, C, G and T, the patterns worth comparing there.
class SitePatternIndex::Scan {
  public:
    Scan(const SitePatternIndex& index, const SiteSearchText& text, const HitSink& sink)
        : index_(index), text_(text), data_(text.data()), length_(text.length()),
          letters_(SiteLetterTable::instance()), sink_(sink) {}

    void run() {
        if (length_ > 0 && !index_.patterns_.empty()) {
            if (index_.anchored_.empty())
                compareEverywhereOnly();
            else
                rollWindows();
        }
        handOn(length_);
    }

  private:
    void compareEverywhereOnly() {
        for (std::int64_t pos = 0; pos < length_; ++pos) {
            compareEverywherePatterns(pos);
            if ((pos + 1) % kBlock == 0)
                handOn(pos + 1);
        }
    }

    /// Hands on the hits before position `before`: no later window finds one there.
    void handOn(std::int64_t before) {
        std::size_t ready = hits_.size();
        while (ready > 0 && hits_[ready - 1].position >= before)
            --ready;
        if (ready == 0)
            return;
        sink_(hits_.data(), ready);
        hits_.erase(hits_.begin(), hits_.begin() + std::ptrdiff_t(ready));
    }

    /// A window worth a closer look: its table bucket, or kMixed for a window that holds a
    /// character other than A, C, G and T.
    struct Pending {
        std::int64_t window;
        std::uint32_t begin;
        std::uint32_t end;
    };
    static constexpr std::uint32_t kMixed = 0xFFFFFFFF;
    static constexpr std::int64_t kBlock = 2048;

    /// Rolls the window code along the text a block at a time: first, without branching on
    /// the text, noting the windows whose bucket is not empty; then checking their candidates.
    void rollWindows() {
        const auto& codes = baseCodes();
        const int k = kWindow;
        const unsigned char* data = data_;
        const std::uint32_t* wordStart = index_.wordStart_.data();
        const std::int64_t windows = length_ + std::int64_t(index_.maxAnchor_);
        const bool everywhere = !index_.everywhere_.empty();
        std::vector<Pending> pending(static_cast<std::size_t>(kBlock));

        std::uint32_t word = 0;
        std::int64_t lastOther = -1;
        for (std::int64_t j = 0; j < k - 1; ++j) {
            const std::uint8_t c = codes[data[j]];
            word = (word << 2) | (c & 3u);
            if (c == kOtherLetter)
                lastOther = j;
        }
        for (std::int64_t blockStart = 0; blockStart < windows; blockStart += kBlock) {
            const std::int64_t blockEnd = std::min(windows, blockStart + kBlock);
            std::size_t noted = 0;
            for (std::int64_t i = blockStart; i < blockEnd; ++i) {
                const std::int64_t j = i + k - 1;
                const std::uint8_t c = codes[data[j]];
                word = ((word << 2) | (c & 3u)) & kWordMask;
                lastOther = c == kOtherLetter ? j : lastOther;
                const bool mixed = lastOther >= i;
                const std::uint32_t begin = wordStart[word];
                const std::uint32_t end = wordStart[word + 1];
                pending[noted] = {i, mixed ? kMixed : begin, end};
                noted += std::size_t(mixed || begin != end || everywhere);
            }
            for (std::size_t n = 0; n < noted; ++n) {
                const Pending& window = pending[n];
                if (window.begin == kMixed)
                    compareAtMixedWindow(window.window);
                else
                    compareCandidates(window);
                if (everywhere && window.window < length_)
                    compareEverywherePatterns(window.window);
            }
            handOn(blockEnd - std::int64_t(index_.maxAnchor_));
        }
    }

    /// The patterns anchored on a window of plain bases: its letters match them already, so
    /// only their letters outside the window are compared.
    void compareCandidates(const Pending& window) {
        const Candidate* words = index_.words_.data();
        const std::uint32_t* checkIndex = index_.checkIndex_.data();
        const unsigned char* checkLetter = index_.checkLetter_.data();
        const unsigned char* data = data_;
        const std::int64_t length = length_;
        // A site starting before the wrap zone must end by the end of the sequence, one
        // starting in it by the end of the bases copied from the start.
        const std::int64_t wrapStart = length - text_.wrapLength();
        const std::int64_t wrapEnd = length + text_.wrapLength();
        for (std::uint32_t e = window.begin; e < window.end; ++e) {
            const Candidate& candidate = words[e];
            const std::int64_t pos = window.window - std::int64_t(candidate.offset);
            if (pos < 0 || pos >= length)
                continue;
            const std::int64_t siteEnd = pos + std::int64_t(candidate.length);
            if (siteEnd > (pos < wrapStart ? length : wrapEnd))
                continue;
            bool matched = true;
            for (std::uint32_t at = candidate.checkBegin,
                               last = candidate.checkBegin + candidate.checkCount;
                 at < last && matched; ++at)
                matched = letters_.matches(checkLetter[at], data[pos + checkIndex[at]]);
            if (matched)
                add(pos, candidate.pattern);
        }
    }

    void compareEverywherePatterns(std::int64_t pos) {
        for (std::uint32_t p : index_.everywhere_)
            if (matchesWhole(p, pos))
                add(pos, p);
    }

    /// A window with a character other than A, C, G or T: the anchored patterns whose anchor
    /// letter at such a character matches it, compared letter by letter. Of the window's
    /// such characters the one that the fewest patterns take is used.
    void compareAtMixedWindow(std::int64_t i) {
        const auto& codes = baseCodes();
        const std::vector<std::uint32_t>* fewest = nullptr;
        for (int place = 0; place < kWindow; ++place) {
            if (codes[data_[i + place]] != kOtherLetter)
                continue;
            const std::vector<std::uint32_t>& taking = acceptingAt(data_[i + place], place);
            if (fewest == nullptr || taking.size() < fewest->size())
                fewest = &taking;
        }
        for (std::uint32_t p : *fewest) {
            const std::int64_t pos = i - std::int64_t(index_.anchorOf_[p]);
            if (pos >= 0 && pos < length_ && matchesWhole(p, pos))
                add(pos, p);
        }
    }

    /// The anchored patterns whose anchor window, at place `place`, takes the letter: made
    /// the first time a letter is met.
    const std::vector<std::uint32_t>& acceptingAt(unsigned char letter, int place) {
        std::vector<std::vector<std::uint32_t>>& lists = accepting_[letter];
        if (lists.empty()) {
            lists.resize(kWindow);
            for (int j = 0; j < kWindow; ++j)
                for (std::uint32_t p : index_.anchored_) {
                    const std::string& pattern = index_.patterns_[p];
                    const std::size_t at = index_.anchorOf_[p] + std::size_t(j);
                    if (at >= pattern.size() ||
                        letters_.matches(static_cast<unsigned char>(pattern[at]), letter))
                        lists[std::size_t(j)].push_back(p);
                }
        }
        return lists[std::size_t(place)];
    }

    bool matchesWhole(std::uint32_t p, std::int64_t pos) const {
        const std::string& pattern = index_.patterns_[p];
        if (!text_.fits(static_cast<std::int32_t>(pos), pattern.size()))
            return false;
        const unsigned char* at = data_ + pos;
        for (std::size_t j = 0; j < pattern.size(); ++j)
            if (!letters_.matches(static_cast<unsigned char>(pattern[j]), at[j]))
                return false;
        return true;
    }

    /// Hits arrive up to the longest anchor offset late; each goes back behind the hits of
    /// later positions, so that the list stays in position order.
    inline void add(std::int64_t pos, std::uint32_t p) {
        hits_.push_back({static_cast<std::int32_t>(pos), p});
        for (std::size_t k = hits_.size() - 1; k > 0 && hits_[k - 1].position > pos; --k)
            std::swap(hits_[k - 1], hits_[k]);
    }

    const SitePatternIndex& index_;
    const SiteSearchText& text_;
    const unsigned char* data_;
    const std::int64_t length_;
    const SiteLetterTable& letters_;
    const HitSink& sink_;
    std::vector<Hit> hits_; ///< found, not yet handed on
    std::array<std::vector<std::vector<std::uint32_t>>, 256> accepting_;
};

SitePatternIndex::SitePatternIndex(std::vector<std::string> patterns, bool useTable)
    : patterns_(std::move(patterns)), anchorOf_(patterns_.size(), 0) {
    checkStart_.assign(patterns_.size() + 1, 0);
    if (!useTable) {
        for (std::uint32_t p = 0; p < patterns_.size(); ++p)
            everywhere_.push_back(p);
        return;
    }
    for (std::uint32_t p = 0; p < patterns_.size(); ++p) {
        const Anchor anchor = bestAnchor(patterns_[p]);
        checkStart_[p] = static_cast<std::uint32_t>(checkIndex_.size());
        if (anchor.words > kMaxWords) {
            everywhere_.push_back(p);
            continue;
        }
        anchorOf_[p] = anchor.offset;
        addOutsideChecks(p);
        if (checkIndex_.size() - checkStart_[p] > kMaxChecks) {
            checkIndex_.resize(checkStart_[p]);
            checkLetter_.resize(checkStart_[p]);
            anchorOf_[p] = 0;
            everywhere_.push_back(p);
            continue;
        }
        anchored_.push_back(p);
        maxAnchor_ = std::max(maxAnchor_, anchor.offset);
    }
    checkStart_[patterns_.size()] = static_cast<std::uint32_t>(checkIndex_.size());
    // Count the words per bucket, turn the counts into bucket starts, then fill each bucket
    // moving its start along; the starts then stand one bucket on and are shifted back.
    wordStart_.assign(kWordCount + 1, 0);
    for (std::uint32_t p : anchored_)
        forEachWord(windowSets(patterns_[p], anchorOf_[p]),
                    [&](std::uint32_t w) { ++wordStart_[w + 1]; });
    for (std::uint32_t w = 0; w < kWordCount; ++w)
        wordStart_[w + 1] += wordStart_[w];
    words_.assign(wordStart_[kWordCount], Candidate{});
    for (std::uint32_t p : anchored_) {
        const Candidate entry{p, static_cast<std::uint32_t>(patterns_[p].size()), checkStart_[p],
                              static_cast<std::uint16_t>(checkStart_[p + 1] - checkStart_[p]),
                              static_cast<std::uint8_t>(anchorOf_[p])};
        forEachWord(windowSets(patterns_[p], anchorOf_[p]),
                    [&](std::uint32_t w) { words_[wordStart_[w]++] = entry; });
    }
    for (std::uint32_t w = kWordCount; w > 0; --w)
        wordStart_[w] = wordStart_[w - 1];
    wordStart_[0] = 0;
}

void SitePatternIndex::addOutsideChecks(std::uint32_t p) {
    const std::string& pattern = patterns_[p];
    const std::size_t from = anchorOf_[p];
    const std::size_t to = from + std::size_t(kWindow);
    for (std::size_t j = 0; j < pattern.size(); ++j) {
        if ((j >= from && j < to) || isAnyLetter(pattern[j]))
            continue;
        checkIndex_.push_back(static_cast<std::uint32_t>(j));
        checkLetter_.push_back(static_cast<unsigned char>(pattern[j]));
    }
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

double SitePatternIndex::matchChance(const std::string& pattern) {
    double chance = 1;
    for (char letter : pattern)
        chance *= popcount4(baseSet(letter)) / 4.0;
    return chance;
}

void SitePatternIndex::scan(const SiteSearchText& text, const HitSink& sink) const {
    Scan(*this, text, sink).run();
}

} // namespace orbicle
