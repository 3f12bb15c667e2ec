/*
 * Finds IUPAC motifs with a bounded number of mismatches on both strands. searchMotif checks the
 * pattern with motifProblem, works out the span of match ends for the topology, then scans with
 * the bit-parallel MismatchMatcher for patterns of up to 64 letters and compares letter by letter
 * for longer ones. The reverse strand is searched by matching the pattern's reverse complement
 * along the top strand. Each hit reaches a callback as a MotifMatch from matchEndingAt; findMotif
 * collects them and matchedBases reads one back.
 */
#include "core/sequence/motif_search.h"

#include "core/sequence/nucleotide_codes.h"

#include <array>

namespace orbicle {

namespace {

constexpr std::size_t kWordBits = 64;

/// For every byte, the pattern positions whose letter matches it, one bit each.
using PositionMasks = std::array<std::uint64_t, 256>;

// Built for all 256 byte values so feed needs a single lookup per letter; a pattern letter
// matching several sequence letters sets its bit in each of their masks.
PositionMasks positionMasks(std::string_view pattern) {
    PositionMasks masks{};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        for (int letter = 0; letter < 256; ++letter)
            if (motifLetterMatches(pattern[i], static_cast<char>(letter)))
                masks[std::size_t(letter)] |= std::uint64_t(1) << i;
    return masks;
}

/// Matches a pattern of up to 64 letters with mismatches, one sequence letter at a time, by
/// shift-and: bit i of the word for j mismatches is set when the last i + 1 letters match the
/// pattern's first i + 1 letters with at most j mismatches.
class MismatchMatcher {
  public:
    MismatchMatcher(std::string_view pattern, std::int32_t maxMismatches)
        : masks_(positionMasks(pattern)), states_(std::size_t(maxMismatches) + 1, 0),
          lastBit_(std::uint64_t(1) << (pattern.size() - 1)) {}

    /// Takes the next letter; returns the fewest mismatches of a match that ends with it, or
    /// -1 when the pattern does not match there.
    std::int32_t feed(char letter) {
        const std::uint64_t matching = masks_[static_cast<unsigned char>(letter)];
        std::uint64_t fewerBefore = states_[0];
        // No mismatches: every partial match grows by one and a new one starts at bit 0, keeping
        // only positions whose pattern letter matches this letter.
        states_[0] = ((states_[0] << 1) | 1) & matching;
        for (std::size_t j = 1; j < states_.size(); ++j) {
            const std::uint64_t before = states_[j];
            // With j mismatches a prefix grows either by a matching letter from state j, or by any
            // letter from state j - 1 before this step, spending a mismatch on it.
            states_[j] = (((before << 1) | 1) & matching) | ((fewerBefore << 1) | 1);
            fewerBefore = before;
        }
        // Checked from 0 upward, so the first state holding the last bit has the fewest
        // mismatches.
        for (std::size_t j = 0; j < states_.size(); ++j)
            if (states_[j] & lastBit_)
                return static_cast<std::int32_t>(j);
        return -1;
    }

  private:
    PositionMasks masks_;
    std::vector<std::uint64_t> states_;
    std::uint64_t lastBit_;
};

/// The letter at `index` of the bases followed by their beginning again.
char wrappedLetter(std::string_view bases, std::size_t index) {
    // In a circular search index can run up to pattern length - 1 past the end; index bases.size()
    // + k reads letter k.
    return bases[index < bases.size() ? index : index - bases.size()];
}

/// Where the search looks: match ends from `length` - 1 up to `endLimit` (exclusive) in the
/// bases followed by their beginning.
struct SearchSpan {
    std::size_t patternLength = 0;
    std::size_t endLimit = 0;
};

SearchSpan searchSpan(std::size_t baseCount, std::size_t patternLength, Topology topology) {
    if (topology == Topology::Linear)
        return {patternLength, patternLength <= baseCount ? baseCount : 0};
    // Circular: ends run length - 1 past the end so each start 0 to baseCount - 1 is tried once;
    // 10 bases and a pattern of 4 give ends 3 to 12.
    return {patternLength, patternLength <= baseCount ? baseCount + patternLength - 1 : 0};
}

MotifMatch matchEndingAt(std::size_t end, const SearchSpan& span, std::size_t baseCount,
                         Strand strand, std::int32_t mismatches) {
    MotifMatch match;
    // first stays below baseCount, as end < baseCount + length - 1; last is reduced modulo
    // baseCount, so a match across the origin has last below first. With 10 bases, length 4 and
    // end 11: first 8, last 1.
    match.first = static_cast<std::int32_t>(end + 1 - span.patternLength);
    match.last = static_cast<std::int32_t>(end % baseCount);
    match.strand = strand;
    match.mismatches = mismatches;
    return match;
}

void searchShortPattern(std::string_view bases, std::string_view pattern,
                        std::int32_t maxMismatches, const SearchSpan& span,
                        const std::function<void(const MotifMatch&)>& found) {
    MismatchMatcher forward(pattern, maxMismatches);
    MismatchMatcher reverse(reverseComplement(pattern), maxMismatches);
    // Feeding starts at 0 so the matchers have seen the letters before each end; nothing reports
    // before end reaches length - 1, because each state gains at most one bit position per letter.
    for (std::size_t end = 0; end < span.endLimit; ++end) {
        const char letter = wrappedLetter(bases, end);
        const std::int32_t forwardMismatches = forward.feed(letter);
        const std::int32_t reverseMismatches = reverse.feed(letter);
        // Both strands can report at one end, forward first; a pattern equal to its own reverse
        // complement reports each place twice.
        if (forwardMismatches >= 0)
            found(matchEndingAt(end, span, bases.size(), Strand::Forward, forwardMismatches));
        if (reverseMismatches >= 0)
            found(matchEndingAt(end, span, bases.size(), Strand::Reverse, reverseMismatches));
    }
}

/// Mismatches of the pattern placed at `first`, or -1 once there are more than allowed.
std::int32_t mismatchesAt(std::string_view bases, std::size_t first, std::string_view pattern,
                          std::int32_t maxMismatches) {
    std::int32_t mismatches = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!motifLetterMatches(pattern[i], wrappedLetter(bases, first + i)) &&
            ++mismatches > maxMismatches)
            return -1;
    return mismatches;
}

/// Patterns longer than the matcher's word: each place compared letter by letter.
void searchLongPattern(std::string_view bases, std::string_view pattern, std::int32_t maxMismatches,
                       const SearchSpan& span,
                       const std::function<void(const MotifMatch&)>& found) {
    const std::string reversePattern = reverseComplement(pattern);
    // Starts at the first complete placement, as this search keeps no state between places.
    for (std::size_t end = pattern.size() - 1; end < span.endLimit; ++end) {
        const std::size_t first = end + 1 - pattern.size();
        const std::int32_t forwardMismatches = mismatchesAt(bases, first, pattern, maxMismatches);
        const std::int32_t reverseMismatches =
            mismatchesAt(bases, first, reversePattern, maxMismatches);
        if (forwardMismatches >= 0)
            found(matchEndingAt(end, span, bases.size(), Strand::Forward, forwardMismatches));
        if (reverseMismatches >= 0)
            found(matchEndingAt(end, span, bases.size(), Strand::Reverse, reverseMismatches));
    }
}

} // namespace

std::string motifProblem(std::string_view pattern, std::int32_t maxMismatches) {
    if (pattern.empty())
        return "the pattern is empty";
    for (char letter : pattern)
        if (!isNucleotideCode(letter))
            return "'" + std::string(1, letter) + "' in the pattern is no IUPAC nucleotide code";
    if (maxMismatches < 0)
        return "the number of mismatches is negative";
    // Mismatches must be fewer than the letters, so at least one letter must match: a pattern of 4
    // allows at most 3.
    if (std::size_t(maxMismatches) >= pattern.size())
        return std::to_string(maxMismatches) + " mismatches are not fewer than the " +
               std::to_string(pattern.size()) + " letters of the pattern";
    return {};
}

bool motifLetterMatches(char patternLetter, char sequenceLetter) {
    const BaseMask allowed = baseMask(patternLetter);
    // A pattern letter standing for every base matches any byte, even one that is no code.
    if (allowed == kAnyBase)
        return true;
    const BaseMask present = baseMask(sequenceLetter);
    // Otherwise the sequence letter must be a code whose bases all lie in the pattern letter's
    // mask: a sequence letter of A or G fits a pattern mask of A and G, one standing for all four
    // bases does not.
    return present != 0 && (present & ~allowed) == 0;
}

void searchMotif(std::string_view bases, std::string_view pattern, std::int32_t maxMismatches,
                 Topology topology, const std::function<void(const MotifMatch&)>& found) {
    // A refused pattern or empty bases report nothing; the reason is available only from
    // motifProblem.
    if (!motifProblem(pattern, maxMismatches).empty() || bases.empty())
        return;
    const SearchSpan span = searchSpan(bases.size(), pattern.size(), topology);
    if (pattern.size() <= kWordBits)
        searchShortPattern(bases, pattern, maxMismatches, span, found);
    else
        searchLongPattern(bases, pattern, maxMismatches, span, found);
}

std::vector<MotifMatch> findMotif(std::string_view bases, std::string_view pattern,
                                  std::int32_t maxMismatches, Topology topology) {
    std::vector<MotifMatch> matches;
    searchMotif(bases, pattern, maxMismatches, topology,
                [&](const MotifMatch& match) { matches.push_back(match); });
    return matches;
}

std::string matchedBases(std::string_view bases, const MotifMatch& match) {
    std::string top;
    // last below first marks a match across the origin, read as the tail of the bases followed by
    // their head.
    if (match.last >= match.first) {
        top = bases.substr(std::size_t(match.first),
                           std::size_t(match.last) - std::size_t(match.first) + 1);
    } else {
        top = bases.substr(std::size_t(match.first));
        top.append(bases.substr(0, std::size_t(match.last) + 1));
    }
    // A reverse-strand match is given as its complement reversed, as that strand's bases run.
    return match.strand == Strand::Reverse ? reverseComplement(top) : top;
}

} // namespace orbicle
