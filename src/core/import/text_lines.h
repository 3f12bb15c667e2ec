#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace orbicle {

/// Walks the lines of a text without copying them, from memory or from a stream read in
/// large blocks (so a large file is never held whole). LF, CR LF and a lone CR all end a
/// line; the line handed out has no line end and stays valid until the next call. Lines are
/// numbered from 1 as an editor numbers them.
class TextLines {
  public:
    explicit TextLines(std::string_view text);
    explicit TextLines(std::istream& in);

    /// Moves to the next line; false at the end of the text.
    bool next();
    std::string_view line() const { return line_; }
    std::int64_t number() const { return number_; }
    /// Byte offset of the current line's first character.
    std::uint64_t lineStart() const { return lineStart_; }
    /// Bytes from the current line's start to the end of the text; 0 when that is unknown.
    std::uint64_t bytesLeft() const { return size_ > lineStart_ ? size_ - lineStart_ : 0; }

  private:
    /// Reads the next block of the stream behind what is left of the current one. False,
    /// changing nothing, when nothing more can come.
    bool readMore();

    std::istream* in_ = nullptr;
    std::string block_;     ///< what was read of the stream and not yet handed out
    std::string_view text_; ///< the whole text, or the filled part of block_
    std::size_t position_ = 0;
    std::uint64_t textStart_ = 0; ///< offset of text_[0] in the whole text
    std::uint64_t size_ = 0;      ///< size of the whole text, when known
    std::string_view line_;
    std::uint64_t lineStart_ = 0;
    /// Where the next LF stands in text_ (text_.size() when none); searched again only once
    /// reading has passed it, so a text of lone CRs is not searched over and over.
    std::size_t nextLineFeed_ = 0;
    bool lineFeedKnown_ = false;
    /// The same for CR, which most texts have none of.
    std::size_t nextCarriageReturn_ = 0;
    bool carriageReturnKnown_ = false;
    std::int64_t number_ = 0;
};

} // namespace orbicle
