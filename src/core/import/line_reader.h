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
    /// Positions the stream so that the next read returns the line starting at `offset`.
    void seek(std::uint64_t offset);
    void rewind() { seek(0); }

  private:
    bool fill();
    bool peekIs(char c);
    void endLine();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bufferOffset_ = 0;
    std::string line_;
    std::uint64_t lineStart_ = 0;
    bool continued_ = false;
    bool pendingContinuation_ = false;
    bool atEnd_ = false;
};

} // namespace orbicle
