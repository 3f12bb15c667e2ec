#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orbicle {

class SiteSearchText;

/// Finds every position where any of a set of recognition patterns matches, in one pass over
/// the text for all patterns together.
///
/// Each pattern is anchored on a window of kWindow letters (the one whose letters allow the
/// fewest plain A/C/G/T words), and every word the window can match is entered in a table
/// indexed by the 2-bit code of the word. The scan rolls the 2-bit code of the text window
/// along the text and looks up the patterns anchored there; the window's letters already
/// match, so only the pattern's letters outside it are compared. Windows that hold any other
/// character (ambiguity codes, U, N, X, the end of the text) fall back to comparing letter by
/// letter the patterns whose anchor letter at the first such character can match it, so that
/// runs of N cost little. Patterns too vague for the table (short or mostly N) are compared
/// at every position. The result is the same as trying every pattern everywhere.
class SitePatternIndex {
  public:
    static constexpr int kWindow = 6;
    /// Most table words a pattern may take before it is compared everywhere instead.
    static constexpr std::uint32_t kMaxWords = 1024;
    /// Most letters a pattern may have to check outside its window in the table.
    static constexpr std::uint32_t kMaxChecks = 0xFFFF;

    /// One position where one pattern matches.
    struct Hit {
        std::int32_t position;
        std::uint32_t pattern;
        friend bool operator==(const Hit&, const Hit&) = default;
    };

    /// Without useTable every pattern is compared at every position, which is quicker for
    /// little work than building the table.
    explicit SitePatternIndex(std::vector<std::string> patterns, bool useTable = true);

    /// Receives hits in increasing position order, a batch at a time; the patterns that
    /// match at one position come in no particular order but never split across batches.
    using HitSink = std::function<void(const Hit* hits, std::size_t count)>;

    /// Reports every position 0 .. length-1 where a pattern matches. Hits are handed on as
    /// the scan passes them, so that millions of them are never held at once.
    void scan(const SiteSearchText& text, const HitSink& sink) const;

    std::size_t tableWords() const { return words_.size(); }

    /// The chance that a pattern matches at a position of a random sequence of plain bases.
    static double matchChance(const std::string& pattern);

  private:
    struct Anchor {
        std::uint32_t words = 0;
        std::uint32_t offset = 0;
    };
    class Scan;

    Anchor bestAnchor(const std::string& pattern) const;
    void addOutsideChecks(std::uint32_t pattern);

    std::vector<std::string> patterns_;
    std::vector<std::uint32_t> anchored_; ///< patterns in the table
    std::vector<std::uint32_t> anchorOf_; ///< window offset per pattern
    std::vector<std::uint32_t> everywhere_;
    std::uint32_t maxAnchor_ = 0;
    /// A pattern in a bucket of the table, with what checking it needs.
    struct Candidate {
        std::uint32_t pattern;
        std::uint32_t length;     ///< letters of the pattern
        std::uint32_t checkBegin; ///< its letters to check outside the window, in check*_
        std::uint16_t checkCount;
        std::uint8_t offset; ///< of the anchor window in the pattern
    };
    std::vector<std::uint32_t> wordStart_; ///< 4^kWindow + 1 bucket starts into words_
    std::vector<Candidate> words_;
    /// The pattern letters outside the anchor window that are not N, per pattern: the
    /// entries checkStart_[p] .. checkStart_[p+1]-1 of checkIndex_ and checkLetter_.
    std::vector<std::uint32_t> checkStart_;
    std::vector<std::uint32_t> checkIndex_;
    std::vector<unsigned char> checkLetter_;
};

} // namespace orbicle
