#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orbicle {

/// Walks the lines of a text held in memory without copying them. LF, CR LF and a lone CR
/// all end a line; the line handed out has no line end. Lines are numbered from 1 as an
/// editor numbers them.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}

    /// Moves to the next line; false at the end of the text.
    bool next();
    std::string_view line() const { return line_; }
    std::int64_t number() const { return number_; }
    /// Byte offset of the current line's first character.
    std::size_t lineStart() const { return lineStart_; }
    /// The text from the current line's first character to the end.
    std::string_view rest() const { return text_.substr(lineStart_); }
    /// Bytes after the current line.
    std::size_t remaining() const { return text_.size() - position_; }

  private:
    std::string_view text_;
    std::string_view line_;
    std::size_t position_ = 0;
    std::size_t lineStart_ = 0;
    /// Where the next LF stands (text_.size() when none is left); searched again only once
    /// the reading has passed it, so a text of lone CRs is not searched over and over.
    std::size_t nextLineFeed_ = 0;
    bool lineFeedKnown_ = false;
    std::int64_t number_ = 0;
};

} // namespace orbicle
