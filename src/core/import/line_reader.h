#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace orbicle {

/// Reads a text stream line by line and remembers where each line starts, so a line can be
/// read again.
///
/// LF, CR LF and a lone CR all end a line, so files from any platform read alike. A line is
/// delivered whole up to kMaxPiece bytes; a longer line arrives as several pieces, and every
/// piece after the first is flagged continued() so that readers never mistake it for the start
/// of a record. The memory held per line is bounded, whatever the input.
///
/// atEnd() becomes true only after a read found nothing left; a last line without a line end
/// is an ordinary line.
class LineReader {
  public:
    static constexpr std::size_t kMaxPiece = std::size_t{1} << 20;

    explicit LineReader(std::istream& in);

    /// Reads the next line into line(); false (with an empty line) at the end of the data.
    bool next();
    std::string& line() { return line_; }
    const std::string& line() const { return line_; }
    bool continued() const { return continued_; }
    bool atEnd() const { return atEnd_; }
    /// Byte offset of the current line's first character.
    std::uint64_t lineStart() const { return lineStart_; }
    /// Bytes from the current line's start to the end of the stream; 0 when that is unknown.
    std::uint64_t bytesLeft() const { return size_ > lineStart_ ? size_ - lineStart_ : 0; }
    /// Positions the stream so that the next read returns the line starting at `offset`.
    void seek(std::uint64_t offset);
    void rewind() { seek(0); }

  private:
    static constexpr std::size_t kUnknown = ~std::size_t{0};

    bool fill();
    bool peekIs(char c);
    void endLine();
    /// The first CR or LF in [first, last), or last.
    const char* findLineEnd(const char* first, const char* last);

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bufferOffset_ = 0;
    std::string line_;
    std::uint64_t lineStart_ = 0;
    std::uint64_t size_ = 0; ///< of the stream from where reading began, when known
    bool continued_ = false;
    bool pendingContinuation_ = false;
    bool atEnd_ = false;
    /// Where the next LF stands in the buffer (end_ when none); searched again only once
    /// reading has passed it, so a text of lone CRs is not searched over and over.
    std::size_t lineFeedAt_ = kUnknown;
};

} // namespace orbicle
