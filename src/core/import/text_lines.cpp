/*
 * Splits text into lines without copying them, either from one string_view or from a stream
 * refilled in blocks by readMore. next scans for the nearest LF and CR from position_ and caches
 * both positions until reading passes them. When a line or a trailing CR reaches the end of the
 * loaded block, readMore moves the unfinished part to the front of block_ and reads more behind
 * it, and next tries again. textStart_ keeps offsets absolute across refills.
 */
#include "core/import/text_lines.h"

#include "core/import/stream_size.h"

#include <algorithm>
#include <cstring>

namespace orbicle {

namespace {

// Each refill reads at least 256 KiB past the kept part of a line.
constexpr std::size_t kBlockSize = std::size_t{1} << 18;

// Returns to, not npos, when c is absent, so the result can be compared with text_.size()
// directly.
std::size_t find(std::string_view text, std::size_t from, std::size_t to, char c) {
    const void* found = std::memchr(text.data() + from, c, to - from);
    return found != nullptr
               ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
               : to;
}

} // namespace

TextLines::TextLines(std::string_view text) : text_(text), size_(text.size()) {}

TextLines::TextLines(std::istream& in) : in_(&in), size_(bytesToEndOf(in)) {}

bool TextLines::readMore() {
    if (in_ == nullptr || !in_->good())
        return false;
    // Keep the line begun; make room for a block after it.
    const std::size_t kept = text_.size() - position_;
    // A line longer than a block stays whole: its start moves to the front, and block_ grows to at
    // least twice its size when the kept part plus a block would not fit.
    if (position_ > 0 && kept > 0)
        std::memmove(block_.data(), block_.data() + position_, kept);
    textStart_ += position_;
    position_ = 0;
    if (block_.size() < kept + kBlockSize)
        block_.resize(std::max(kept + kBlockSize, 2 * block_.size()));
    in_->read(block_.data() + kept, static_cast<std::streamsize>(block_.size() - kept));
    const auto got = static_cast<std::size_t>(in_->gcount());
    text_ = std::string_view(block_.data(), kept + got);
    // Positions in text_ have shifted, so both cached searches must be redone.
    lineFeedKnown_ = false;
    carriageReturnKnown_ = false;
    return true;
}

bool TextLines::next() {
    for (;;) {
        if (position_ >= text_.size()) {
            if (readMore())
                continue;
            line_ = {};
            lineStart_ = textStart_ + position_;
            return false;
        }
        // The cached position is reused while it lies at or after position_.
        if (!lineFeedKnown_ || nextLineFeed_ < position_) {
            nextLineFeed_ = find(text_, position_, text_.size(), '\n');
            lineFeedKnown_ = true;
        }
        const std::size_t lineFeed = nextLineFeed_;
        if (!carriageReturnKnown_ || nextCarriageReturn_ < position_) {
            nextCarriageReturn_ = find(text_, position_, text_.size(), '\r');
            carriageReturnKnown_ = true;
        }
        // A CR after the next LF belongs to a later line, so only a CR before the LF ends this
        // one.
        const std::size_t carriageReturn = std::min(nextCarriageReturn_, lineFeed);
        std::size_t end = text_.size();
        std::size_t after = text_.size();
        if (carriageReturn < lineFeed) {
            // A lone CR ends the line; CR LF is one line end. A CR that ends the block may be
            // the first half of CR LF: look at the next block first.
            if (carriageReturn + 1 == text_.size() && readMore())
                continue;
            end = carriageReturn;
            after = carriageReturn + 1;
            if (after < text_.size() && text_[after] == '\n')
                ++after;
        } else if (lineFeed < text_.size()) {
            end = lineFeed;
            after = lineFeed + 1;
        } else if (readMore()) {
            continue; // the line goes on in the next block
        }
        lineStart_ = textStart_ + position_;
        line_ = text_.substr(position_, end - position_);
        position_ = after;
        ++number_;
        return true;
    }
}

} // namespace orbicle
