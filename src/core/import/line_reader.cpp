#include "core/import/line_reader.h"

#include <algorithm>

namespace orbicle {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kBufferSize) {}

bool LineReader::fill() {
    bufferOffset_ += end_;
    pos_ = end_ = 0;
    if (!in_.good())
        return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
    return end_ > 0;
}

bool LineReader::peekIs(char c) {
    if (pos_ == end_ && !fill())
        return false;
    return buffer_[pos_] == c;
}

void LineReader::endLine() {
    const char ending = buffer_[pos_++];
    if (ending == '\r' && peekIs('\n'))
        ++pos_;
}

bool LineReader::next() {
    line_.clear();
    lineStart_ = bufferOffset_ + pos_;
    continued_ = pendingContinuation_;
    pendingContinuation_ = false;
    bool gotAny = false;
    for (;;) {
        if (pos_ == end_ && !fill()) {
            if (!gotAny) {
                atEnd_ = true;
                continued_ = false;
                return false;
            }
            return true;
        }
        if (line_.size() >= kMaxPiece) {
            const char c = buffer_[pos_];
            if (c != '\n' && c != '\r') {
                pendingContinuation_ = true;
                return true;
            }
            endLine();
            return true;
        }
        const char* first = buffer_.data() + pos_;
        const char* last = buffer_.data() + end_;
        const std::size_t room = kMaxPiece - line_.size();
        if (static_cast<std::size_t>(last - first) > room)
            last = first + room;
        const char* stop = std::find_if(first, last, [](char c) { return c == '\n' || c == '\r'; });
        line_.append(first, stop);
        gotAny = true;
        pos_ += static_cast<std::size_t>(stop - first);
        if (stop == last)
            continue;
        endLine();
        return true;
    }
}

void LineReader::seek(std::uint64_t offset) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    bufferOffset_ = offset;
    pos_ = end_ = 0;
    atEnd_ = false;
    pendingContinuation_ = false;
    continued_ = false;
    line_.clear();
}

} // namespace orbicle
