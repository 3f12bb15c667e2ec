#include "core/import/text_lines.h"

#include <cstring>

namespace orbicle {

bool TextLines::next() {
    if (position_ >= text_.size()) {
        line_ = {};
        return false;
    }
    if (!lineFeedKnown_ || nextLineFeed_ < position_) {
        const void* found = std::memchr(text_.data() + position_, '\n', text_.size() - position_);
        nextLineFeed_ =
            found != nullptr
                ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                : text_.size();
        lineFeedKnown_ = true;
    }
    std::size_t end = nextLineFeed_;
    std::size_t after = end < text_.size() ? end + 1 : end;
    const void* carriageReturn = std::memchr(text_.data() + position_, '\r', end - position_);
    if (carriageReturn != nullptr) {
        const std::size_t at =
            static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - text_.data());
        if (at + 1 != end) {
            // A lone CR ends the line; CR LF is one line end.
            end = at;
            after = at + 1;
        } else {
            end = at;
        }
    }
    lineStart_ = position_;
    line_ = text_.substr(position_, end - position_);
    position_ = after;
    ++number_;
    return true;
}

} // namespace orbicle
