#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orbicle {

class SiteSearchText;

/// Finds every position where any of a set of recognition patterns matches, in one pass over
/// the text.
///
/// Each pattern is anchored on a window of kWindow letters (the one whose letters allow the
/// fewest plain A/C/G/T words), and every word the window can match is entered in a table
/// indexed by the 2-bit code of the word. The scan rolls the code of the text window along
/// the text and checks only the patterns the table names there, letter by letter. Windows
/// that hold any other character (ambiguity codes, U, N, X, the end of the text) are checked
/// against every anchored pattern. Patterns too vague for the table (short or mostly N) are
/// checked at every position. The result is the same as trying every pattern everywhere.
class SitePatternIndex {
  public:
    static constexpr int kWindow = 6;
    /// Most table words a pattern may take before it is checked everywhere instead.
    static constexpr std::uint32_t kMaxWords = 1024;

    /// Receives one position and the indices of the patterns that match there.
    using PositionSink = std::function<void(std::int32_t, const std::vector<std::uint32_t>&)>;

    /// Without useTable every pattern is tried at every position, which is quicker for
    /// little work than building the table.
    explicit SitePatternIndex(std::vector<std::string> patterns, bool useTable = true);

    /// Reports, in increasing position order, every position 0 .. length-1 where at least
    /// one pattern matches.
    void scan(const SiteSearchText& text, const PositionSink& sink) const;

    std::size_t tableWords() const { return words_.size(); }

  private:
    struct Anchor {
        std::uint32_t words = 0;
        std::uint32_t offset = 0;
    };
    Anchor bestAnchor(const std::string& pattern) const;

    std::vector<std::string> patterns_;
    std::vector<std::uint32_t> anchored_; ///< patterns in the table
    std::vector<std::uint32_t> anchorOf_; ///< window offset per pattern
    std::vector<std::uint32_t> everywhere_;
    std::uint32_t maxAnchor_ = 0;
    std::vector<std::uint32_t> wordStart_; ///< 4^kWindow + 1 bucket starts into words_
    std::vector<std::uint32_t> words_;     ///< pattern index << 8 | anchor offset
};

} // namespace orbicle
